#pragma once

#include <functional>

namespace gf {

// Plays the time away that the active scene asked for, as fixed frames with nothing presented: no
// touch, purchase or ad reaches the game meanwhile, and the run does not count it as play.
class AwayPlay {
  public:
    AwayPlay() = default;
    // Ended before all was played (the window closed): the scene hears what is left.
    ~AwayPlay();
    AwayPlay(const AwayPlay&) = delete;
    AwayPlay& operator=(const AwayPlay&) = delete;

    // Takes the active scene's request; false when there is none.
    bool begin();
    // Steps at most `frames` more frames; once all are played it tells the scene and returns false.
    bool step(long frames);
    // The share played so far, 0 to 1.
    double done() const {
        return _total > 0 ? static_cast<double>(_played) / static_cast<double>(_total) : 1;
    }

  private:
    long _total = 0;
    long _played = 0;
    std::function<void()> _whenPlayed;
    std::function<void(double)> _whenCut;
};

}  // namespace gf

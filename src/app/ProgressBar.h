#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace gf {

// How far long work has come: game time played of the whole, over how much wall time, and for a sweep
// the seeds done of all.
struct Progress {
    double gameSeconds = 0;
    double totalGameSeconds = 0;
    double wallSeconds = 0;
    int seedsDone = 0;
    int seeds = 0;  // 0: not a sweep
};

// A one-line progress bar for a long headless run or sweep: the share done, the game time or the seeds
// done, the speed and the time left. It draws only when its stream is a terminal, and only once the
// work has taken a second, so short runs, pipes, files and CI logs never see it; it clears its line
// when it goes.
class ProgressBar {
  public:
    ProgressBar(std::ostream& out, bool terminal, double totalGameSeconds, int seeds = 0);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // After each frame of a run: cheap, since it reads the clock only every so many frames.
    void played(double gameSeconds);
    // After each seed of a sweep, each of them the whole game time of one seed.
    void seedDone();

    // Takes the bar off its line, so other output can be written there; it comes back when it next moves.
    void clear();

    // What the bar shows for `progress`, without the carriage return that starts it.
    static std::string line(const Progress& progress);

  private:
    void draw();

    std::ostream& _out;
    bool _terminal;
    Progress _progress;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _drawnAt = 0;  // wall seconds
    bool _shown = false;
    std::uint32_t _frames = 0;
};

}  // namespace gf

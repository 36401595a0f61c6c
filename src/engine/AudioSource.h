#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace gf {

// Where sounds go: the front end plugs in the mixer; headless runs keep the silent default. Each world
// has its own sink; these use the calling thread's.
class AudioOutput {
  public:
    using Sink = std::function<void(const std::string& sound, float volume)>;
    static void setSink(Sink sink);
    static void play(const std::string& sound, float volume);

  private:
    friend class AudioCapture;
    static Sink& sink();
};

// While alive, records the name of every sound played instead of sending it on; the sink that was
// there before comes back when it goes, however the scope is left.
class AudioCapture {
  public:
    AudioCapture()
        : _previous(std::exchange(AudioOutput::sink(),
                                  [this](const std::string& sound, float) { _sounds.push_back(sound); })) {}
    ~AudioCapture() { AudioOutput::sink() = std::move(_previous); }
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    const std::vector<std::string>& sounds() const { return _sounds; }

  private:
    std::vector<std::string> _sounds;
    AudioOutput::Sink _previous;
};

// A sound object: plays its sound each time it becomes active.
class AudioSource : public Component {
  public:
    std::string sound;
    float volume = 1.0f;
    bool playOnEnable = true;

    void Play() { AudioOutput::play(sound, volume); }
    void OnEnable() override {
        if (playOnEnable) Play();
    }
};

}  // namespace gf

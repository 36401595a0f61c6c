#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace gf {

// Where sounds go: the front end plugs in the mixer; headless runs keep the silent default.
class AudioOutput {
  public:
    using Sink = std::function<void(const std::string& sound, float volume)>;
    static void setSink(Sink sink) { _sink = std::move(sink); }
    static void play(const std::string& sound, float volume);
    static long playsRequested() { return _plays; }

  private:
    static inline Sink _sink;
    static inline long _plays = 0;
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

#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AlsaErrorLines.h"
#include "platform/MixLimiter.h"
#include "platform/MixerLibrary.h"
#include "platform/SilenceWatch.h"

namespace gf {

// Plays the sounds of the sound library through SDL_mixer. Without an audio device the game stays
// silent: opening fails quietly and nothing is played.
class SdlAudio {
  public:
    static constexpr int frequency = 44100;
    // The sounds are made mono and nothing is panned, and the system plays a mono output on every
    // speaker alike: a stereo output would carry the same samples twice, and the mixer would hold every
    // sound twice over.
    static constexpr int channels = 1;
    static constexpr int mixChannels = 16;
    // Each sound is mixed this far under its own level, so that overlapping sounds do not clip inside
    // the mixer; the limiter on the output gives all but 3 dB of it back, so that the stacked blows of
    // a busy forge pass it with little limiting.
    static constexpr float mixHeadroom = 0.5f;
    static constexpr float outputGain = 1.41f;
    static constexpr float outputCeilingDb = -1.0f;

    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() { close(); }

    // Starts the sound system and looks for an output to play on. False when there is none: the game is
    // then silent, and neither its sounds nor the mixer library need making.
    bool findOutput();
    // Opens the device and becomes the game's audio output. False when there is no usable device.
    bool open();
    void close();
    bool isOpen() const { return _open; }

    // On a free mixing channel, or in place of the oldest sound when all are busy. Unknown names are silent.
    void play(const std::string& name, float volume);

  private:
    struct Clip {
        std::vector<Uint8> pcm;  // a sound made at another rate, converted; the chunk plays from it
        Mix_Chunk* chunk = nullptr;
    };

    const Clip* clip(const std::string& name);

    static void limitOutput(void* audio, Uint8* stream, int bytes);

    std::optional<AlsaErrorLines> _alsaLines;  // while the sound library may talk to ALSA
    const MixerLibrary* _mix = nullptr;
    std::unique_ptr<MixLimiter> _limiter;
    SilenceWatch _silence{frequency, channels};
    bool _open = false;
    bool _subsystem = false;
    bool _outputFound = false;
    std::map<std::string, Clip> _clips;
};

}  // namespace gf

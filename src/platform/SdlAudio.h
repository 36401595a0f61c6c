#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace gf {

// Plays the sounds of the sound library through SDL_mixer. Without an audio device the game stays
// silent: opening fails quietly and nothing is played.
class SdlAudio {
  public:
    static constexpr int frequency = 44100;
    static constexpr int channels = 2;
    static constexpr int mixChannels = 16;

    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() { close(); }

    // Opens the device and becomes the game's audio output. False when there is no usable device.
    bool open();
    void close();
    bool isOpen() const { return _open; }

    // On a free mixing channel, or in place of the oldest sound when all are busy. Unknown names are silent.
    void play(const std::string& name, float volume);

  private:
    struct Clip {
        std::vector<Uint8> pcm;  // the chunk plays straight from this buffer
        Mix_Chunk* chunk = nullptr;
    };

    const Clip* clip(const std::string& name);

    bool _open = false;
    bool _subsystem = false;
    std::map<std::string, Clip> _clips;
};

}  // namespace gf

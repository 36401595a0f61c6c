#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gf {

// A sound made by the game's own synthesiser: mono signed 16-bit PCM.
struct Sound {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

// Every sound an audio source can play, by name. Filled by the sound code before an audio device
// opens; headless runs leave it empty.
class SoundLibrary {
  public:
    static void add(const std::string& name, Sound sound);
    static const Sound* find(const std::string& name);
    static const std::map<std::string, Sound>& all();
    static void clear();
};

}  // namespace gf

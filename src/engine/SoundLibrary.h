#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/NamedLibrary.h"

namespace gf {

// A sound made by the game's own synthesiser: mono signed 16-bit PCM.
struct Sound {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

// Every sound an audio source can play, by name. Filled by the sound code before an audio device
// opens; headless runs leave it empty. The open device plays straight from these samples: sounds may be
// added while it is open, but none replaced or cleared until it closes.
class SoundLibrary : public NamedLibrary<Sound> {};

}  // namespace gf

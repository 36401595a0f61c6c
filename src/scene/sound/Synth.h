#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/SoundLibrary.h"
#include "scene/sound/NoiseSource.h"

namespace gf {

// Linear rise, a plateau at full level, then an exponential fall with time constant `decay`.
struct Envelope {
    float attack = 0.001f;
    float hold = 0.0f;
    float decay = 0.1f;
};

// A frequency that glides exponentially from `from` to `to` over `seconds`, then stays at `to`.
struct Glide {
    float from;
    float to;
    float seconds;
};

// Mixes voices, each placed at a start time in seconds, into a buffer of fixed length; `finish`
// turns the mix into a game sound.
class Synth {
  public:
    static constexpr int kSampleRate = 44100;

    Synth(float seconds, std::uint32_t noiseSeed);

    void addSine(float start, float hz, float amp, Envelope env);
    void addSine(float start, Glide pitch, float amp, Envelope env);
    // Harmonics 1, 2, 3 ... of `hz`, weighted by `harmonics`.
    void addNote(float start, float hz, float amp, Envelope env, std::span<const float> harmonics);
    // White noise through a band-pass of quality `q` centred on `centreHz`.
    void addNoise(float start, float centreHz, float q, float amp, Envelope env);
    void addNoise(float start, Glide centre, float q, float amp, Envelope env);

    // No sound peaks above this, whatever its loudness asks for: the mixer needs the room.
    static constexpr float kPeakCeilingDb = -1.0f;

    // Fades both ends so the sound starts and stops without a click, then scales it to `loudnessLufs`
    // (loudestMomentaryLufs), or less where its peak would pass the ceiling.
    Sound finish(float loudnessLufs, float fadeOutSeconds);

  private:
    int _length;
    std::vector<float> _mix;
    NoiseSource _noise;
};

}  // namespace gf

#pragma once

#include <cstdint>
#include <vector>

namespace gf {

// The last stage of the sound output. Sounds are mixed with headroom, so that a few of them at once do
// not clip inside the mixer; this stage gives that level back and holds every peak under the ceiling,
// turning the gain down a moment before a peak arrives (a short look-ahead) and up again slowly after.
// Runs on the audio thread only; it keeps its state from one buffer to the next.
class MixLimiter {
  public:
    MixLimiter(int sampleRate, int channels, float gain, float ceilingDb);

    // Interleaved signed 16-bit samples, in place; `count` samples in all channels together.
    void process(std::int16_t* samples, int count);

  private:
    int _channels;
    float _gain;
    float _ceiling;
    int _lookAhead;  // frames
    float _attack;
    float _release;
    float _level = 1.0f;  // the gain in force, 1 when nothing is held down
    // The delayed frames and, for each, the gain it needs; both rings hold _lookAhead + 1 frames.
    std::vector<float> _delay;
    std::vector<float> _needed;
    int _head = 0;
};

}  // namespace gf

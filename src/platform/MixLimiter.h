#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace gf {

// The last stage of the sound output. Sounds are mixed with headroom, so that a few of them at once do
// not clip inside the mixer; this stage gives that level back and holds every peak under the ceiling,
// the peaks between the samples too (a converter draws the wave through the samples, and the wave
// overshoots them), turning the gain down smoothly just before a peak arrives (a short look-ahead) and
// up again slowly after. Runs on the audio thread only; it keeps its state from one buffer to the next.
class MixLimiter {
  public:
    // The wave between two samples is found at this many points per sample, from this many samples.
    static constexpr int oversampling = 4, taps = 12;

    MixLimiter(int sampleRate, int channels, float gain, float ceilingDb);

    // Interleaved signed 16-bit samples, in place; `count` samples in all channels together.
    void process(std::int16_t* samples, int count);
    // The gain the last frame went out with, past the mix's own: 1 when nothing is held down.
    float level() const { return _level; }
    // How many frames the output lags the input.
    int latency() const { return _lookAhead + taps / 2 - 1; }

  private:
    // The highest point of the wave around the newest frame but taps / 2 - 1, in any channel.
    float peakAroundLagged() const;

    int _channels;
    float _gain;
    float _ceiling;
    float _aim;
    int _lookAhead;  // frames
    float _release;
    std::array<std::array<float, taps>, oversampling> _phases;  // the interpolating filter, oldest first
    // Each channel's last `taps` samples for the peak finder: a ring written twice over, so that they
    // always lie side by side, oldest first, at _recentHead + 1.
    std::vector<float> _recent;
    int _recentHead = 0;
    std::vector<float> _delay;   // the frames on their way out: latency() + 1, as a ring
    int _delayHead = 0;
    std::vector<float> _needed;  // the gain each frame of the look-ahead needs: _lookAhead + 1
    std::vector<float> _held;    // the gain held for the last _lookAhead frames, whose mean goes out
    int _aheadHead = 0, _heldHead = 0;
    float _holding = 1.0f;  // the lowest gain needed in the look-ahead, let up slowly
    double _heldSum;
    float _level = 1.0f;
};

}  // namespace gf

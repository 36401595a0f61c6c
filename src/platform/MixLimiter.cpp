#include "platform/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gf {

namespace {

// A windowed sinc that draws the wave at `oversampling` points between samples; each phase sums to 1,
// so a steady level reads as itself. Taps go oldest sample first.
std::array<std::array<float, MixLimiter::taps>, MixLimiter::oversampling> interpolator() {
    constexpr int length = MixLimiter::taps * MixLimiter::oversampling;
    constexpr double centre = (length - 1) / 2.0;
    std::array<std::array<float, MixLimiter::taps>, MixLimiter::oversampling> phases{};
    for (int p = 0; p < MixLimiter::oversampling; ++p) {
        double sum = 0;
        std::array<double, MixLimiter::taps> taps{};
        for (int q = 0; q < MixLimiter::taps; ++q) {
            const double m = q * MixLimiter::oversampling + p;
            const double x = (m - centre) / MixLimiter::oversampling;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double w = 2 * std::numbers::pi * (m + 0.5) / length;  // Blackman-Harris
            const double window = 0.35875 - 0.48829 * std::cos(w) + 0.14128 * std::cos(2 * w) -
                                  0.01168 * std::cos(3 * w);
            taps[static_cast<std::size_t>(q)] = sinc * window;
            sum += taps[static_cast<std::size_t>(q)];
        }
        for (int q = 0; q < MixLimiter::taps; ++q)
            phases[static_cast<std::size_t>(p)][static_cast<std::size_t>(MixLimiter::taps - 1 - q)] =
                static_cast<float>(taps[static_cast<std::size_t>(q)] / sum);
    }
    return phases;
}

}  // namespace

MixLimiter::MixLimiter(int sampleRate, int channels, float gain, float ceilingDb)
    : _channels(channels),
      _gain(gain),
      _ceiling(std::pow(10.0f, ceilingDb / 20.0f)),
      // Four points a sample can miss up to 0.1 dB of the wave's top below about 8 kHz, where the
      // game's sounds lie: the gain aims that much under the ceiling.
      _aim(std::pow(10.0f, (ceilingDb - 0.1f) / 20.0f)),
      _lookAhead(std::max(1, sampleRate * 15 / 10000)),  // 1.5 ms
      // After the peak the gain takes about 80 ms to come back.
      _release(std::exp(-1.0f / (0.08f * static_cast<float>(sampleRate)))),
      _phases(interpolator()),
      _recent(static_cast<std::size_t>(2 * taps * channels), 0.0f),
      _delay(static_cast<std::size_t>((latency() + 1) * channels), 0.0f),
      _needed(static_cast<std::size_t>(_lookAhead + 1), 1.0f),
      _held(static_cast<std::size_t>(_lookAhead), 1.0f),
      _heldSum(_lookAhead) {}

float MixLimiter::peakAroundLagged() const {
    constexpr int lag = taps / 2 - 1;
    float peak = 0.0f;
    for (int c = 0; c < _channels; ++c) {
        const float* window = &_recent[static_cast<std::size_t>(c * 2 * taps + _recentHead + 1)];
        peak = std::max(peak, std::abs(window[taps - 1 - lag]));
        for (const auto& phase : _phases) {
            float value = 0.0f;
            for (int q = 0; q < taps; ++q) value += window[q] * phase[static_cast<std::size_t>(q)];
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

// Each frame's peak (with the wave just before it) sets the gain it needs. The gain in force is the mean,
// over one look-ahead, of the lowest need still ahead: it reaches every need by the time its frame
// goes out, and never moves by a step.
void MixLimiter::process(std::int16_t* samples, int count) {
    const int frames = count / _channels;
    const int delayRing = latency() + 1;
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * _channels;
        _recentHead = (_recentHead + 1) % taps;
        for (int c = 0; c < _channels; ++c) {
            const float in = static_cast<float>(frame[c]) / 32768.0f * _gain;
            float* ring = &_recent[static_cast<std::size_t>(c * 2 * taps)];
            ring[_recentHead] = ring[_recentHead + taps] = in;
            _delay[static_cast<std::size_t>(_delayHead * _channels + c)] = in;
        }
        const float peak = peakAroundLagged();
        _needed[static_cast<std::size_t>(_aheadHead)] = peak > _aim ? _aim / peak : 1.0f;
        _aheadHead = (_aheadHead + 1) % (_lookAhead + 1);
        const float lowest = *std::min_element(_needed.begin(), _needed.end());
        _holding = std::min(lowest, 1.0f - (1.0f - _holding) * _release);
        _heldSum += _holding - _held[static_cast<std::size_t>(_heldHead)];
        _held[static_cast<std::size_t>(_heldHead)] = _holding;
        _heldHead = (_heldHead + 1) % _lookAhead;
        _level = std::min(1.0f, static_cast<float>(_heldSum / _lookAhead));

        _delayHead = (_delayHead + 1) % delayRing;  // now the oldest frame: the one that leaves
        for (int c = 0; c < _channels; ++c) {
            const float out = std::clamp(_delay[static_cast<std::size_t>(_delayHead * _channels + c)] * _level,
                                         -_ceiling, _ceiling);
            frame[c] = static_cast<std::int16_t>(std::lrint(out * 32767.0f));
        }
    }
}

}  // namespace gf

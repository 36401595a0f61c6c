#include "platform/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace gf {

MixLimiter::MixLimiter(int sampleRate, int channels, float gain, float ceilingDb)
    : _channels(channels),
      _gain(gain),
      _ceiling(std::pow(10.0f, ceilingDb / 20.0f)),
      _lookAhead(std::max(1, sampleRate * 15 / 10000)),  // 1.5 ms
      // Within the look-ahead the gain gets 96% of the way down; it takes about 80 ms to come back.
      _attack(std::exp(-3.0f / static_cast<float>(_lookAhead))),
      _release(std::exp(-1.0f / (0.08f * static_cast<float>(sampleRate)))),
      _delay(static_cast<std::size_t>((_lookAhead + 1) * channels), 0.0f),
      _needed(static_cast<std::size_t>(_lookAhead + 1), 1.0f) {}

void MixLimiter::process(std::int16_t* samples, int count) {
    const int frames = count / _channels;
    const int ring = _lookAhead + 1;
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * _channels;
        float peak = 0.0f;
        for (int c = 0; c < _channels; ++c) {
            const float in = static_cast<float>(frame[c]) / 32768.0f * _gain;
            _delay[static_cast<std::size_t>(_head * _channels + c)] = in;
            peak = std::max(peak, std::abs(in));
        }
        _needed[static_cast<std::size_t>(_head)] = peak > _ceiling ? _ceiling / peak : 1.0f;
        // The lowest gain any frame still in the look-ahead needs; the ring is short enough to scan.
        const float target = *std::min_element(_needed.begin(), _needed.end());
        const float rate = target < _level ? _attack : _release;
        _level = target + (_level - target) * rate;

        _head = (_head + 1) % ring;  // now the oldest frame: the one that leaves
        for (int c = 0; c < _channels; ++c) {
            const float out = std::clamp(_delay[static_cast<std::size_t>(_head * _channels + c)] * _level,
                                         -_ceiling, _ceiling);
            frame[c] = static_cast<std::int16_t>(std::lrint(out * 32767.0f));
        }
    }
}

}  // namespace gf

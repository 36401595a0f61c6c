#pragma once

#include <cstdint>

namespace gf {

// White noise from a fixed seed, so a sound comes out the same on every run; kept apart from the
// engine's random generator so that making sounds never shifts the game's random draws.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : _state(seed == 0 ? 1u : seed) {}

    // Uniform in [-1, 1).
    float next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<std::int32_t>(_state)) * (1.0f / 2147483648.0f);
    }

  private:
    std::uint32_t _state;
};

}  // namespace gf

#pragma once

#include <cstdint>
#include <random>

namespace gf {

// The shared random generator of the game. Tests and headless runs seed it for repeatable results.
class Random {
  public:
    static void seed(std::uint32_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when the range is empty.
    static int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937& engine();
};

}  // namespace gf

#include "engine/Random.h"

#include <cmath>

namespace gf {

std::mt19937& Random::engine() {
    static std::mt19937 generator(12345u);
    return generator;
}

void Random::seed(std::uint32_t seed) {
    engine().seed(seed);
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    constexpr std::uint32_t steps = (1u << 24) - 1;
    std::uint32_t bits = engine()() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>(steps);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(engine());
}

}  // namespace gf

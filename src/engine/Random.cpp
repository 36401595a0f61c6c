/*
 * Draws from the two streams of the current world; one seed restarts both.
 */
#include "engine/Random.h"

#include "engine/World.h"

namespace gf {

float RandomStream::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    constexpr std::uint32_t steps = (1u << 24) - 1;
    // A float holds 24 bits exactly, so 0 gives t = 0 and 16777215 gives 1.
    std::uint32_t bits = _engine() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>(steps);
    return min + (max - min) * t;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper end, so Range(0, 3) draws 0 to 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(_engine);
}

RandomStream& detail::gameStream() {
    return World::current().random;
}

RandomStream& detail::presentationStream() {
    return World::current().presentationRandom;
}

void Random::seed(std::uint32_t seed) {
    detail::gameStream().seed(seed);
    detail::presentationStream().seed(seed + presentationOffset);
}

}  // namespace gf

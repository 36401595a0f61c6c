#pragma once

#include <cstdint>
#include <functional>

namespace gf {

// Local wall-clock time as 100-nanosecond ticks since midnight, 1 January of year 1. Separate from game
// time: it keeps running while the game is away, which the offline earnings rely on.
class WallClock {
  public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMillisecond = 10'000;

    static std::int64_t nowTicks();
    // Tests replace the clock; an empty function restores the system clock.
    static void override(std::function<std::int64_t()> source);
};

}  // namespace gf

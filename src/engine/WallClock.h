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

    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;

    static std::int64_t nowTicks();
    // Minutes from `earlier` to `later`, with fractions. Saved times are outside input: a difference
    // beyond the 64-bit range saturates, so an absurd past reads as a very long time and an absurd
    // future as a very negative one, never as a wrapped value.
    static double minutesBetween(std::int64_t earlier, std::int64_t later);
    // Tests and headless runs replace the clock of the calling thread's world; an empty function
    // restores the system clock.
    static void override(std::function<std::int64_t()> source);
};

}  // namespace gf

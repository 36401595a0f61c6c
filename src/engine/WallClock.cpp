/*
 * Reads the world's replacement clock if there is one, else the system's, and measures spans
 * between tick counts in minutes.
 */
#include "engine/WallClock.h"

#include "engine/World.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace gf {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t daysFromYear1ToUnixEpoch = 719162;

std::int64_t systemTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    // The zone's offset turns UTC into local time: at the Unix epoch in UTC+1 this is 3600
    // seconds, or 36,000,000,000 ticks past the 1970 base.
    std::int64_t localNanos = sinceEpoch + static_cast<std::int64_t>(local.tm_gmtoff) * 1'000'000'000;
    return daysFromYear1ToUnixEpoch * 86400 * WallClock::ticksPerSecond + localNanos / 100;
}
}  // namespace

std::int64_t WallClock::nowTicks() {
    if (const auto& source = World::current().clock) return source();
    return systemTicks();
}

double WallClock::minutesBetween(std::int64_t earlier, std::int64_t later) {
    std::int64_t difference = 0;
    // Only operands of opposite sign can overflow, so comparing them tells which limit to take.
    // Without overflow, 900,000,000 ticks give 1.5 minutes.
    if (__builtin_sub_overflow(later, earlier, &difference))
        difference = later > earlier ? std::numeric_limits<std::int64_t>::max()
                                     : std::numeric_limits<std::int64_t>::min();
    return static_cast<double>(difference) / static_cast<double>(ticksPerMinute);
}

void WallClock::override(std::function<std::int64_t()> source) {
    World::current().clock = std::move(source);
}

}  // namespace gf

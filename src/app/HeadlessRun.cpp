#include "app/HeadlessRun.h"

#include "app/AwayPlay.h"
#include "app/PurchaseTally.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "core/SD.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "platform/StopSignals.h"

namespace gf {

void useHeadlessClock(std::int64_t startTicks, std::optional<double> awayMinutes) {
    WallClock::override([startTicks] {
        return startTicks + std::llround(Time::time() * static_cast<double>(WallClock::ticksPerSecond));
    });
    if (!awayMinutes) return;
    // Saturates: an absurd absence is simply the earliest time there is.
    const double left =
        static_cast<double>(startTicks) - *awayMinutes * static_cast<double>(WallClock::ticksPerMinute);
    // Compared as doubles first, because casting a double below the 64-bit range is undefined.
    const double earliest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    SD::Save(SD::KEY_PAUSEDATE,
             left <= earliest ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(left));
}

StateSummary runHeadless(double seconds, const std::function<void(double)>& afterFrame) {
    auto start = std::chrono::steady_clock::now();
    PurchaseTally tally;
    long frames = std::lround(seconds / fixedFrame);
    // Time away asked for at the start is played before the first counted frame, any later at once.
    auto playAway = [] {
        AwayPlay away;
        if (away.begin()) away.step(std::numeric_limits<long>::max());
    };
    playAway();
    // A stop signal ends the run at the end of the frame it came in, so even one sent during the start
    // finds the scene started and quits it as a quit after a frame would.
    long played = 0;
    while (played < frames) {
        SceneManager::Step(fixedFrame);
        ++played;
        if (afterFrame) afterFrame(played * static_cast<double>(fixedFrame));
        playAway();
        if (StopSignals::received()) break;
    }
    if (Scene* scene = SceneManager::active()) scene->SendQuit();
    StateSummary summary =
        SceneManager::active() ? StateSummary::read(*SceneManager::active()) : StateSummary{};
    summary.purchases = tally.counted();
    summary.idlePaid = tally.idlePaid();
    summary.frames = played;
    summary.gameSeconds = played * static_cast<double>(fixedFrame);
    if (const int signal = StopSignals::received()) summary.stoppedBy = StopSignals::name(signal);
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return summary;
}

}  // namespace gf

#include "mining/IdleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/SD.h"
#include "engine/WallClock.h"

namespace gf {

void IdleManager::Start() {
    _started = true;
    Return();
}

// A window can come and go before the first frame; only after the start-up return has judged the
// last absence may a pause overwrite its date.
void IdleManager::OnApplicationPause(bool paused) {
    if (!_started) return;
    if (paused)
        Leave();
    else
        Return();
}

void IdleManager::OnApplicationQuit() {
    if (_started) Leave();
}

// The scene also ends when a reset reloads it: without this, the next start would pay the play time
// since the last pause as time away.
void IdleManager::OnDestroy() {
    if (_started) Leave();
}

void IdleManager::Leave() {
    SD::Save(SD::KEY_PAUSEDATE, WallClock::nowTicks());
}

void IdleManager::Return() {
    const std::int64_t now = WallClock::nowTicks();
    StartRoutine(Wait(WallClock::minutesBetween(SD::Load(SD::KEY_PAUSEDATE, now), now)));
}

int IdleManager::Reward(double minutes, int ownedMines) const {
    const double t = std::clamp(minutes / maxIdle, 0.0, 1.0);
    const double floor = goldPerMine;
    const double reward = floor + (floor * ownedMines - floor) * t;
    return static_cast<int>(std::nearbyint(
        std::clamp<double>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

Routine IdleManager::Wait(double minutes) {
    WaitSeconds second{1};
    co_await second;
    // A clock set back makes the time away negative, which is below the least that pays.
    if (!(minutes >= minIdle)) co_return;
    const auto owned = static_cast<int>(
        std::min<std::size_t>(SD::LoadList(SD::KEY_MINESTATES, {}).size(), std::numeric_limits<int>::max()));
    const auto pauseLength = static_cast<float>(std::clamp<double>(minutes, 0, maxIdle));
    onResume.Raise(pauseLength, Reward(minutes, owned));
}

}  // namespace gf

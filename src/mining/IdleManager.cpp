#include "mining/IdleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/SD.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"

namespace gf {

namespace {
int countOwnedMines() {
    return static_cast<int>(
        std::min<std::size_t>(SD::LoadList(SD::KEY_MINESTATES, {}).size(), std::numeric_limits<int>::max()));
}
}  // namespace

// Played time away begins with the scene's first frame, so the start-up return is judged before it.
void IdleManager::Awake() {
    if (!SD::Load(SD::KEY_PLAYAWAY, false)) return;
    _returnedAtWake = true;
    Return();
}

void IdleManager::Start() {
    _started = true;
    if (!_returnedAtWake) Return();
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
    const std::int64_t unplayed = std::llround(_unplayedSeconds * WallClock::ticksPerSecond);
    SD::Save(SD::KEY_PAUSEDATE, WallClock::nowTicks() - unplayed);
}

void IdleManager::Return() {
    _unplayedSeconds = 0;  // the leave it dated back is the absence judged here
    const std::int64_t now = WallClock::nowTicks();
    const double minutes = WallClock::minutesBetween(SD::Load(SD::KEY_PAUSEDATE, now), now);
    if (SD::Load(SD::KEY_PLAYAWAY, false))
        PlayAway(minutes);
    else
        StartRoutine(Wait(minutes));
}

// The ad's payment stays the estimate: one ad must not double a day's mining.
void IdleManager::PlayAway(double minutes) {
    if (!(minutes >= minIdle)) return;
    const double played = std::min(minutes, longestPlayedMinutes);
    const int adReward = Reward(minutes, countOwnedMines());
    const std::int64_t goldBefore = SD::Load(SD::KEY_GOLD, 0);
    scene().playAway(played * 60, [played, adReward, goldBefore] {
        const std::int64_t mined = SD::Load(SD::KEY_GOLD, 0) - goldBefore;
        onPlayedAway.Raise(
            static_cast<float>(played),
            static_cast<int>(std::clamp<std::int64_t>(mined, 0, std::numeric_limits<int>::max())), adReward);
    }, [this](double secondsLeft) { _unplayedSeconds = secondsLeft; });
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
    const auto pauseLength = static_cast<float>(std::clamp<double>(minutes, 0, maxIdle));
    onResume.Raise(pauseLength, Reward(minutes, countOwnedMines()));
}

}  // namespace gf

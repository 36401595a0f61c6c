#include "core/PlayStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/WallClock.h"

namespace gf {

namespace {
// Sums stop at the type's limit: a tampered figure near it must not wrap around.
template <class T>
void add(const SaveKey<T>& key, T amount) {
    const T held = SD::Load(key, T{0});
    SD::Save(key,
             held > std::numeric_limits<T>::max() - amount ? std::numeric_limits<T>::max() : held + amount);
}
void count(const SaveKey<std::int32_t>& key) {
    add(key, std::int32_t{1});
}

// Far beyond any real play, and small enough that a double still counts single seconds.
constexpr std::int64_t mostSecondsPlayed = std::int64_t{1} << 50;
}  // namespace

PlayStatistics::PlayStatistics() {
    Listen<&PlayStatistics::OnGoldUpdated>(GoldManagerChannels::onGoldUpdated);
    Listen<&PlayStatistics::OnCofferDeposit>(ConveyorBeltChannels::onDeposit);
    Listen<&PlayStatistics::OnDorfPurchased>(GoldManagerChannels::onDorfPurchased);
    Listen<&PlayStatistics::OnForgeMasterUpgrade>(GoldManagerChannels::onForgeMasterUpgrade);
    Listen<&PlayStatistics::OnCardDrawn>(CardManagerChannels::onDraw);
    Listen<&PlayStatistics::OnAdWatched>(AdManagerChannels::onAdWatched);
    Listen<&PlayStatistics::OnIdleResume>(IdleManagerChannels::onResume);
}

void PlayStatistics::Start() {
    _balance = SD::Load(SD::KEY_GOLD, 0);
    _savedSeconds =
        std::clamp(SD::Load(SD::KEY_STATS_TIMEPLAYED, std::int64_t{0}), std::int64_t{0}, mostSecondsPlayed);
    _playedSeconds = static_cast<double>(_savedSeconds);
    if (!SD::Exists(SD::KEY_STATS_STARTDATE)) SD::Save(SD::KEY_STATS_STARTDATE, WallClock::nowTicks());
}

// Saved once per whole second, as the special bar is: a save every frame would buy nothing a player sees.
void PlayStatistics::Update(float dt) {
    _playedSeconds = std::min(_playedSeconds + dt, static_cast<double>(mostSecondsPlayed));
    if (const auto whole = static_cast<std::int64_t>(_playedSeconds); whole != _savedSeconds) {
        _savedSeconds = whole;
        SD::Save(SD::KEY_STATS_TIMEPLAYED, whole);
    }
    _windowSeconds += dt;
    if (_windowSeconds < rateWindowSeconds) return;
    const auto rate =
        static_cast<std::int32_t>(std::lround(_windowGold / static_cast<double>(_windowSeconds)));
    if (rate > SD::Load(SD::KEY_STATS_BESTGPS, 0)) SD::Save(SD::KEY_STATS_BESTGPS, rate);
    _windowSeconds = 0;
    _windowGold = 0;
}

// Every rise of the balance is gold earned, whatever paid it (coffer, time away, cards), and only what
// the ledger really added counts, so a balance stopped at its limit counts no more.
void PlayStatistics::OnGoldUpdated(int balance) {
    if (balance > _balance) add(SD::KEY_STATS_GOLDEARNED, std::int64_t{balance} - _balance);
    _balance = balance;
}

void PlayStatistics::OnCofferDeposit(int value) {
    if (value > 0) _windowGold += value;
}

void PlayStatistics::OnDorfPurchased(int, bool) {
    count(SD::KEY_STATS_MINES);
}

void PlayStatistics::OnForgeMasterUpgrade(int) {
    count(SD::KEY_STATS_FORGELEVELS);
}

void PlayStatistics::OnCardDrawn(const Card&) {
    count(SD::KEY_STATS_CARDS);
}

// The idle-reward ad pays the time away a second time, so its gold is time-away gold too.
void PlayStatistics::OnAdWatched(AdID id, float, int inventory, int) {
    count(SD::KEY_STATS_ADS);
    if (id == AdID::IdleReward && inventory > 0) add(SD::KEY_STATS_IDLEGOLD, std::int64_t{inventory});
}

void PlayStatistics::OnIdleResume(float, int gold) {
    if (gold > 0) add(SD::KEY_STATS_IDLEGOLD, std::int64_t{gold});
}

}  // namespace gf

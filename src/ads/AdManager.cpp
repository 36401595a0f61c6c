/*
 * Turns reports from the ads service into the game's announcements. ShowAd marks a placement as
 * awaited and asks the service for it; OnAdsFinished uses up that mark, and only a show that ran
 * to its end raises onAdWatched. A finished boost ad also starts the Boosted routine and stamps
 * _lastAd, in memory and in SD. CheckAdStatus measures from that stamp when to raise onAdReady
 * again.
 */
#include "ads/AdManager.h"

#include <optional>

#include "core/HoldBoost.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

namespace gf {

namespace {
// Matches against the same toString names that ShowAd sends; an unknown name gives nullopt and so
// never reaches slot().
std::optional<AdID> placementNamed(const std::string& placement) {
    for (AdID id : {AdID::TwoMinBoost, AdID::IdleReward})
        if (placement == toString(id)) return id;
    return std::nullopt;
}

// Indexes _awaiting, which has two entries, so an AdID's value must stay below 2 unless that array
// grows with it.
std::size_t slot(AdID id) {
    return static_cast<std::size_t>(id);
}

void restAdBoost() {
    AdManager::CurrentPower = 1;
    AdManager::CurrentSeconds = 0;
}
}  // namespace

void AdManager::Awake() {
    Instance = this;
    restAdBoost();
}

// Reports are heard while enabled, like every channel.
void AdManager::OnEnable() {
    AdsService::current().setListener(this);
}

void AdManager::Start() {
    AdsService::current().initialize(Application::current().platform == "Android" ? androidGameID : iosGameID,
                                     testMode);
    const std::int64_t now = WallClock::nowTicks();
    // Without a stored time the wait starts now, so a first run also waits adTimeout minutes.
    // Later runs count on from the stored time.
    if (!SD::Exists(SD::KEY_LASTAD)) SD::Save(SD::KEY_LASTAD, now);
    _lastAd = SD::Load(SD::KEY_LASTAD, now);
    InvokeRepeating("CheckAdStatus", 5, 5, [this] { CheckAdStatus(); });
}

void AdManager::OnDisable() {
    AdsService::current().clearListener(this);
    StopAllRoutines();
}

// A reloaded scene makes its own manager; the old one must not leave a dangling instance behind.
void AdManager::OnDestroy() {
    AdsService::current().clearListener(this);
    // A newer manager's Awake may already have put itself in Instance, and that pointer must
    // survive this one's end.
    if (Instance == this) Instance = nullptr;
}

bool AdManager::IsReady(AdID id) const {
    return AdsService::current().isReady(toString(id));
}

void AdManager::ShowAd(AdID id) {
    if (!IsReady(id)) return;
    // Marked before the call, so an end reported from inside show() still finds its mark.
    _awaiting[slot(id)] = true;
    AdsService::current().show(toString(id));
}

// Raises on each check while the wait is over and the ad is ready, not just once, so a button that
// went dark on a tap can light again.
void AdManager::CheckAdStatus() {
    const double elapsed = WallClock::minutesBetween(_lastAd, WallClock::nowTicks());
    if (elapsed >= adTimeout && IsReady(AdID::TwoMinBoost)) onAdReady.Raise(AdID::TwoMinBoost);
}

void AdManager::OnAdsReady(const std::string& placement) {
    Log::detail("[AdManager] Ad ready: " + placement);
}

void AdManager::OnAdsStarted(const std::string& placement) {
    Log::detail("[AdManager] Starting ad: " + placement);
}

void AdManager::OnAdsFinished(const std::string& placement, AdShowResult result) {
    // Only the end of a show this manager asked for counts, and only once: a stray or repeated report
    // would otherwise hand out a boost or pay the idle reward again.
    const std::optional<AdID> id = placementNamed(placement);
    if (!id || !_awaiting[slot(*id)]) {
        Log::warning("[AdManager] Ignored the end of an ad that was not asked for: " + placement);
        return;
    }
    // Cleared before the result is looked at: a failed or skipped show uses up its request too.
    _awaiting[slot(*id)] = false;
    switch (result) {
        case AdShowResult::Failed:
            Log::warning("[AdManager] Ad failed (" + placement + ") to finish due to error");
            return;
        case AdShowResult::Skipped:
            Log::detail("[AdManager] Ad skipped: " + placement);
            return;
        case AdShowResult::Finished:
            break;
    }
    Log::detail("[AdManager] Ad finished: " + placement);
    if (*id == AdID::TwoMinBoost) {
        StartRoutine(Boosted());
        onAdWatched.Raise(AdID::TwoMinBoost, boostPower, 0, boostSeconds);
        // Only a finished boost ad restarts the wait. After a skipped or failed one the old time
        // stands, so the next check can offer it again.
        _lastAd = WallClock::nowTicks();
        SD::Save(SD::KEY_LASTAD, _lastAd);
    } else {
        onAdWatched.Raise(AdID::IdleReward, 0.0f, GoldReward, 0);
    }
}

void AdManager::OnAdsError(const std::string& message) {
    Log::error("[AdManager] " + message);
}

Routine AdManager::Boosted() {
    return holdBoost(
        CurrentSeconds.get(),
        [this] {
            CurrentPower = boostPower;
            CurrentSeconds = boostSeconds;
        },
        restAdBoost);
}

}  // namespace gf

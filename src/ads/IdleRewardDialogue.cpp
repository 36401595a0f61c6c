/*
 * Runs the window that greets the player after time away. Show and ShowPlayed word the two kinds
 * of greeting and pass them to greet, which keeps the shown sum and the ad's reward for later.
 * While the window is open, UpdateButtons swaps the lit and grey buttons as the ad becomes ready
 * or not. WatchAd hands the reward to the AdManager, and AdWatched redraws the sum with it added.
 */
#include "ads/IdleRewardDialogue.h"

#include <algorithm>
#include <limits>

#include "ads/AdManager.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

IdleRewardDialogue::IdleRewardDialogue() {
    Listen<&IdleRewardDialogue::Show>(IdleManagerChannels::onResume);
    Listen<&IdleRewardDialogue::ShowPlayed>(IdleManagerChannels::onPlayedAway);
    Listen<&IdleRewardDialogue::AdWatched>(AdManagerChannels::onAdWatched);
}

void IdleRewardDialogue::Start() {
    Hide();
}

// The reward is both the sum shown and the ad's offer, so 500 becomes 1000 once the ad is watched.
void IdleRewardDialogue::Show(float, int goldReward) {
    greet(goldReward, goldReward, "YOUR DWARVES DUG ON", "AD: DOUBLE IT");
}

// Part minutes are dropped: 135.7 minutes reads "2H 15M", and 45 reads "45M" with no hours.
void IdleRewardDialogue::ShowPlayed(float minutes, int mined, int adReward) {
    const auto wholeMinutes = static_cast<long>(minutes);
    const long hours = wholeMinutes / 60;
    const std::string spent =
        (hours > 0 ? std::to_string(hours) + "H " : "") + std::to_string(wholeMinutes % 60) + "M";
    greet(mined, adReward, "YOUR DWARVES MINED $" + RT::ShorthandInt(mined) + " IN " + spent,
          "AD: +$" + RT::ShorthandInt(adReward));
}

void IdleRewardDialogue::greet(long long shown, int adReward, const std::string& story,
                               const std::string& adOffer) {
    window->SetActive(true);
    _goldReward = adReward;
    _shown = shown;
    showAmount(shown);
    labelStory->text = story;
    for (TextLabel* label : {labelAdOn.get(), labelAdOff.get()})
        if (label) label->text = adOffer;
    UpdateButtons();
    InvokeRepeating("UpdateButtons", 5, 5, [this] { UpdateButtons(); });
}

void IdleRewardDialogue::Hide() {
    window->SetActive(false);
    CancelInvoke("UpdateButtons");
}

void IdleRewardDialogue::UpdateButtons() {
    const bool ready = AdManager::Instance && AdManager::Instance->IsReady(AdID::IdleReward);
    buttonOn->SetActive(ready);
    buttonOff->SetActive(!ready);
}

// One offer per greeting, whatever the ad does: the button stays grey until the next Show.
void IdleRewardDialogue::WatchAd() {
    // Without this the next repeat would light the button again while the ad is still ready.
    CancelInvoke("UpdateButtons");
    buttonOn->SetActive(false);
    buttonOff->SetActive(true);
    if (!AdManager::Instance) return;
    // Set before the show, because the manager reads GoldReward when the ad ends.
    AdManager::Instance->GoldReward = _goldReward;
    AdManager::Instance->ShowAd(AdID::IdleReward);
}

void IdleRewardDialogue::AdWatched(AdID id, float, int, int) {
    // Added to the stored sum, not to the label, in long long so two large ints cannot overflow
    // before showAmount clamps them.
    if (id == AdID::IdleReward) showAmount(_shown + _goldReward);
}

void IdleRewardDialogue::showAmount(long long amount) {
    // The ledger stops at the largest balance, and so does the shown sum.
    const auto shown = static_cast<std::int32_t>(std::clamp<long long>(
        amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    labelGold->text = '$' + RT::ShorthandInt(shown);
}

}  // namespace gf

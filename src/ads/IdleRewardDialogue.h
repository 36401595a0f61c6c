#pragma once

#include <string>

#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class GameObject;
class TextLabel;

// Greets the player back with the gold paid for the time away and offers to pay it once more for
// watching the idle-reward ad; after played time away, with what the mine made, and the ad offers the
// estimate. It pays nothing itself: the ledger pays on the announcements.
class IdleRewardDialogue : public Component {
  public:
    GameObject* window = nullptr;
    GameObject* buttonOn = nullptr;
    GameObject* buttonOff = nullptr;
    TextLabel* labelGold = nullptr;
    TextLabel* labelStory = nullptr;
    TextLabel* labelAdOn = nullptr;
    TextLabel* labelAdOff = nullptr;

    void Show(float t, int goldReward);
    void ShowPlayed(float minutes, int mined, int adReward);
    void Hide();
    void WatchAd();
    void UpdateButtons();
    void AdWatched(AdID id, float boost, int inventory, int seconds);

    IdleRewardDialogue();
    void Start() override;

  private:
    void greet(long long shown, int adReward, const std::string& story, const std::string& adOffer);
    void showAmount(long long amount);

    int _goldReward = 0;
    long long _shown = 0;
};

}  // namespace gf

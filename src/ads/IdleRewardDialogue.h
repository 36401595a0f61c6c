#pragma once

#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class GameObject;
class TextLabel;

// Greets the player back with the gold paid for the time away and offers to pay it once more for
// watching the idle-reward ad. It pays nothing itself: the ledger pays on the announcements.
class IdleRewardDialogue : public Component {
  public:
    GameObject* window = nullptr;
    GameObject* buttonOn = nullptr;
    GameObject* buttonOff = nullptr;
    TextLabel* labelGold = nullptr;

    void Show(float t, int goldReward);
    void Hide();
    void WatchAd();
    void UpdateButtons();
    void AdWatched(AdID id, float boost, int inventory, int seconds);

    IdleRewardDialogue();
    void Start() override;

  private:
    void showAmount(long long amount);

    int _goldReward = 0;
};

}  // namespace gf

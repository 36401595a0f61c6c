#pragma once

#include <string>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class TextLabel;

// Greets the player back with the gold paid for the time away and offers to pay it once more for
// watching the idle-reward ad; after played time away, with what the mine made, and the ad offers the
// estimate. It pays nothing itself: the ledger pays on the announcements.
class IdleRewardDialogue : public Component {
  public:
    Link<GameObject> window{this, "window"};
    Link<GameObject> buttonOn{this, "buttonOn"};
    Link<GameObject> buttonOff{this, "buttonOff"};
    Link<TextLabel> labelGold{this, "labelGold"};
    Link<TextLabel> labelStory{this, "labelStory"};
    Link<TextLabel> labelAdOn{this, "labelAdOn"};
    Link<TextLabel> labelAdOff{this, "labelAdOff"};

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

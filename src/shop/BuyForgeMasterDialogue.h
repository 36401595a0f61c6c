#pragma once

#include <functional>
#include <vector>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class ForgeMasterSkin;
class GameObject;
class Sprite;
class TextLabel;

// Offers the forge master's next level for gold and holds his wardrobe, the entries with which the
// player puts an owned skin on or takes it off. Lives on an object that stays active: `window` is a
// child it hides and shows, and the dialog must keep hearing the master and the balance meanwhile.
class BuyForgeMasterDialogue : public Component, public BuyForgeMasterDialogueChannels {
  public:
    Link<GameObject> window{this, "window"};
    Link<TextLabel> labelLevel{this, "labelLevel"};
    Link<TextLabel> labelPriceOn{this, "labelPriceOn"};
    Link<TextLabel> labelPriceOff{this, "labelPriceOff"};  // reads "MAX LEVEL" at the top level
    Link<TextLabel> labelSkin{this, "labelSkin"};
    Link<GameObject> buttonOn{this, "buttonOn"};  // the buy button, shown while the balance covers the price
    Link<GameObject> buttonOff{this, "buttonOff"};  // its inactive look, shown otherwise
    Link<Sprite> spriteIcon{this, "spriteIcon"};
    std::vector<ForgeMasterSkin*> skins;  // entry i wears skin index i

    void Show(int price, bool maxLevel);
    void UpdateButtons(int gold, bool maxLevel);
    void GoldUpdate(int gold);
    void Yes();
    // Buys level after level while the gold covers the next, one purchase each, then closes.
    void YesToAll();
    // Asks the master for his next offer, which comes back through Show.
    std::function<void()> requestOffer;
    void SkinEquipped(int index);
    void Close(int index);
    void Hide();

    BuyForgeMasterDialogue();
    void Start() override;

  private:
    int _price = 0;
    bool _maxLevel = false;
    int _gold = 0;
};

}  // namespace gf

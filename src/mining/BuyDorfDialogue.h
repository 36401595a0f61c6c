#pragma once

#include <string>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class Sprite;
class TextLabel;

// Confirms the purchase of a mine slot and its dwarf, then offers the next slot of the same row, so a
// row can be filled with repeated taps. Lives on an object that stays active: `window` is a child it
// hides and shows, and the dialog must keep hearing the buy markers while the window is closed.
// Yes and No are bound to the scene's controls through their UIButton handlers.
class BuyDorfDialogue : public Component, public BuyDorfDialogueChannels {
  public:
    Link<GameObject> window{this, "window"};
    Link<GameObject> buttonOn{this, "buttonOn"};  // the buy button, shown while the balance covers the price
    Link<GameObject> buttonOff{this, "buttonOff"};  // its inactive look, shown otherwise
    Link<TextLabel> labelName{this, "labelName"};
    Link<TextLabel> labelPriceOn{this, "labelPriceOn"};
    Link<TextLabel> labelPriceOff{this, "labelPriceOff"};
    Link<TextLabel> labelCount{this, "labelCount"};
    Link<Sprite> spriteDorf{this, "spriteDorf"};
    Link<TextLabel> labelAdds{this, "labelAdds"};  // what the dwarf on offer brings

    void Show(int index, int price, bool last, std::string name, std::string sprite);
    void UpdateButtons(int gold);
    void Yes();
    void No();

    BuyDorfDialogue();
    void Start() override;

  private:
    void ShowPriceAndCount();

    int _index = 0;
    int _price = 0;
    bool _last = false;
};

}  // namespace gf

#pragma once

#include <vector>

#include "core/Card.h"
#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class ForgeMasterSkin;
class GameObject;
class TextLabel;

// The content of the shop's gold tab: the card draw with its price, the abilities beside it, and the
// forge master's costumes, one picked at a time to be bought.
class ShopContent : public Component, public ShopContentChannels {
  public:
    Link<TextLabel> labelCardCost{this, "labelCardCost"};         // on the draw button, whose tap calls PurchaseCard
    std::vector<ForgeMasterSkin*> masterSkins;  // entry i sells skin index i
    Link<TextLabel> labelSkin{this, "labelSkin"};
    Link<TextLabel> labelSkinCost{this, "labelSkinCost"};
    Link<GameObject> buttonSkinOn{this, "buttonSkinOn"};   // buys the picked skin
    Link<GameObject> buttonSkinOff{this, "buttonSkinOff"};  // while nothing is picked
    Link<GameObject> buttonSkinBought{this, "buttonSkinBought"};

    ShopContent();
    // Refreshes the price of the next draw; with the deck spent the caption keeps its last price.
    void CardDrawn(const Card& card);
    void PurchaseCard();
    // -1 clears the pick.
    void SkinSelected(int index);
    void PurchaseSkin();
    void SkinPurchased(int index);

    void OnEnable() override;
};

}  // namespace gf

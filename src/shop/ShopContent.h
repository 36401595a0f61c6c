#pragma once

#include <vector>

#include "core/Card.h"
#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class ForgeMasterSkin;
class GameObject;
class TextLabel;

// The content of the shop's gold tab: the card draw with its price, the abilities beside it, and the
// forge master's costumes, one picked at a time to be bought.
class ShopContent : public Component, public ShopContentChannels {
  public:
    TextLabel* labelCardCost = nullptr;         // on the draw button, whose tap calls PurchaseCard
    std::vector<ForgeMasterSkin*> masterSkins;  // entry i sells skin index i
    TextLabel* labelSkin = nullptr;
    TextLabel* labelSkinCost = nullptr;
    GameObject* buttonSkinOn = nullptr;   // buys the picked skin
    GameObject* buttonSkinOff = nullptr;  // while nothing is picked
    GameObject* buttonSkinBought = nullptr;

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

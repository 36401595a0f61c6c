#pragma once

#include "core/Card.h"
#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class TextLabel;

// The content of the shop's gold tab: the card draw with its price, and the abilities beside it.
class ShopContent : public Component, public ShopContentChannels {
  public:
    TextLabel* labelCardCost = nullptr;  // on the draw button, whose tap calls PurchaseCard

    ShopContent();
    // Refreshes the price of the next draw; with the deck spent the caption keeps its last price.
    void CardDrawn(const Card& card);
    void PurchaseCard();
    void SkinSelected(int index);

    void OnEnable() override;
};

}  // namespace gf

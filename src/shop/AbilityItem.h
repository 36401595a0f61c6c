#pragma once

#include "core/Card.h"
#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class TextLabel;

// The shop entry of one ability: its price, the request to the ledger, and the ownership it records when
// the ledger confirms or an ability card for it is drawn. The parts of the chain that an ability changes
// read its key themselves each time they act.
class AbilityItem : public Component, public AbilityItemChannels {
  public:
    int index = 0;  // 0 to 5
    int cost = 1000;
    Link<TextLabel> labelCost{this, "labelCost"};
    Link<GameObject> buttonOn{this, "buttonOn"};   // shown while not owned; its tap calls Purchase
    Link<GameObject> buttonOff{this, "buttonOff"};  // the owned look

    AbilityItem();
    void Check();
    void Purchase();
    void WasPurchased(int purchased);
    void CardDrawn(const Card& card);

    void OnEnable() override;
};

}  // namespace gf

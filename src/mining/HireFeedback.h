#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

namespace gf {

// Shows a paid hire land where it happens: the price flies off the new dwarf's mine as "-$N" and a
// burst of sparks marks where the dwarf appears. The hire's sound is the sound player's. A mine a card
// unlocks costs nothing and is not a purchase, so it shows none of this.
class HireFeedback : public Component {
  public:
    TemplateRef textPrefab;   // a floating text
    TemplateRef burstPrefab;  // removes itself when it has played
    // Over the new dwarf, in world units above its mine's floor: low enough that the text stays under the
    // next mine's price and the row's rate.
    float textFrom = 0.15f;
    float textTo = 0.35f;

    HireFeedback();

    void DorfPurchased(int index, bool last);
};

}  // namespace gf

#pragma once

#include "core/Card.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class TextLabel;

// One row of a card list: the card's text and a count (copies left, or times drawn).
class CardItem : public Component {
  public:
    Link<TextLabel> labelDescription{this, "labelDescription"};
    Link<TextLabel> labelCount{this, "labelCount"};

    void Set(const Card& card);
};

}  // namespace gf

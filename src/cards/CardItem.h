#pragma once

#include "core/Card.h"
#include "engine/Component.h"

namespace gf {

class TextLabel;

// One row of a card list: the card's text and a count (copies left, or times drawn).
class CardItem : public Component {
  public:
    TextLabel* labelDescription = nullptr;
    TextLabel* labelCount = nullptr;

    void Set(const Card& card);
};

}  // namespace gf

#pragma once

#include <vector>

#include "core/Card.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Template.h"

namespace gf {

class GameObject;
class ScrollArea;

// A window that lists cards, one CardItem row each, rebuilt from the card manager whenever it opens.
class CardRows : public Component {
  public:
    Link<GameObject> window{this, "window"};
    TemplateRef itemPrefab;  // carries a CardItem
    Link<GameObject> itemParent{this, "itemParent"};
    float itemSpacing = 1.0f;  // from one row's origin to the next, along y
    Link<ScrollArea> scroll{this, "scroll"};

    void Show();
    void Hide();

    void Start() override;

  protected:
    virtual std::vector<Card> cards() const = 0;
};

// The cards still in the deck, with the copies left. Shows the moment it was opened.
class CardList : public CardRows {
  protected:
    std::vector<Card> cards() const override;
};

// The cards drawn so far, with the times drawn; an open list follows every draw.
class DrawCards : public CardRows {
  public:
    DrawCards();
    void CardDrawn(const Card& card);

  protected:
    std::vector<Card> cards() const override;
};

}  // namespace gf

#pragma once

#include <vector>

#include "core/Card.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace gf {

class GameObject;
class ScrollArea;

// A window that lists cards, one CardItem row each, rebuilt from the card manager whenever it opens.
class CardRows : public Component {
  public:
    GameObject* window = nullptr;
    TemplateRef itemPrefab;  // carries a CardItem
    GameObject* itemParent = nullptr;
    float itemSpacing = 1.0f;  // from one row's origin to the next, along y
    ScrollArea* scroll = nullptr;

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

/*
 * Writes a card's text and amount into a row's labels, with the character limit fitted to the
 * text.
 */
#include "cards/CardItem.h"

#include "cards/CardText.h"
#include "engine/Sprite.h"

namespace gf {

void CardItem::Set(const Card& card) {
    labelDescription->text = CardText::plain(card);
    labelDescription->maxChars = static_cast<int>(labelDescription->text.size());
    labelCount->text = std::to_string(card.Amount);
}

}  // namespace gf

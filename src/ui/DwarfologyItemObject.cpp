/*
 * Set stores the texts and assigns the portrait, but the labels change only in Show and Hide, so a
 * Set on a row already shown needs another Show.
 */
#include "ui/DwarfologyItemObject.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

void DwarfologyItemObject::Set(std::string name, std::string description, std::string sprite, int capacity) {
    _name = std::move(name);
    _capacity = capacity;
    _desc = std::move(description);
    dorfSprite->spriteName = std::move(sprite);
}

void DwarfologyItemObject::Show() {
    hidden->SetActive(false);
    dorfSprite->gameObject().SetActive(true);
    labelName->text = _name;
    labelCapacity->text = "CARRIES " + std::to_string(_capacity) + " NUGGETS";
    labelDescription->text = _desc;
    // The limit follows the text's length in bytes, so it leaves room for the whole description.
    labelDescription->maxChars = static_cast<int>(_desc.size());
}

void DwarfologyItemObject::Hide() {
    hidden->SetActive(true);
    dorfSprite->gameObject().SetActive(false);
    labelName->text = "?????";
    labelCapacity->text = '-';
    labelDescription->text = "";
}

}  // namespace gf

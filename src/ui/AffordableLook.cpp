/*
 * The balance comes from the save on enabling and from the channel afterwards, while the price is
 * asked for anew at each check.
 */
#include "ui/AffordableLook.h"

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Sprite.h"

namespace gf {

AffordableLook::AffordableLook() {
    Listen<&AffordableLook::GoldUpdate>(GoldManagerChannels::onGoldUpdated);
}

void AffordableLook::OnEnable() {
    _gold = SD::Load(SD::KEY_GOLD, 0);
    // Forces the next apply to write sprite and colours even if the result is unchanged.
    _shown = false;
    apply();
}

void AffordableLook::GoldUpdate(int gold) {
    _gold = gold;
    apply();
}

void AffordableLook::Update(float) {
    apply();
}

bool AffordableLook::affordable() const {
    const int cost = price ? price() : -1;
    // A price equal to the balance is covered, and a price of 0 is lit even without gold.
    return cost >= 0 && cost <= _gold;
}

void AffordableLook::apply() {
    const bool lit = affordable();
    if (_shown && lit == _shownLit) return;
    _shown = true;
    _shownLit = lit;
    sprite->spriteName = lit ? litSprite : flatSprite;
    for (TextLabel* label : labels) label->color = lit ? litText : flatText;
}

}  // namespace gf

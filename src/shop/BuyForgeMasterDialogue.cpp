#include "shop/BuyForgeMasterDialogue.h"

#include <cstdint>
#include <string>

#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "shop/ForgeMasterSkin.h"
#include "util/RT.h"

namespace gf {

BuyForgeMasterDialogue::BuyForgeMasterDialogue() {
    Listen<&BuyForgeMasterDialogue::Show>(ForgeMasterChannels::onPurchase);
    Listen<&BuyForgeMasterDialogue::GoldUpdate>(GoldManagerChannels::onGoldUpdated);
    Listen<&BuyForgeMasterDialogue::SkinEquipped>(ForgeMasterSkinChannels::onEquipped);
    Listen<&BuyForgeMasterDialogue::Close>(ForgeMasterSkinChannels::onUnavailable);
}

void BuyForgeMasterDialogue::Start() {
    window->SetActive(false);
}

void BuyForgeMasterDialogue::Show(int price, bool maxLevel) {
    const int gold = SD::Load(SD::KEY_GOLD, 0);
    _maxLevel = maxLevel;
    _price = price;
    window->SetActive(true);
    labelPriceOn->text = '$' + RT::ShorthandInt(price);
    labelPriceOff->text = maxLevel ? "MAX LEVEL" : labelPriceOn->text;
    // Widened: an edited save may hold the largest level there is.
    const std::int64_t shownLevel = static_cast<std::int64_t>(SD::Load(SD::KEY_FORGEMASTERLV, 0)) + 1;
    labelLevel->text = "LEVEL " + std::to_string(shownLevel);
    UpdateButtons(gold, maxLevel);
    SkinEquipped(SD::Load(SD::KEY_FORGESKIN, -1));
}

void BuyForgeMasterDialogue::UpdateButtons(int gold, bool maxLevel) {
    const bool buyable = !maxLevel && _price <= gold;
    buttonOn->SetActive(buyable);
    buttonOff->SetActive(!buyable);
}

// Runs while the window is hidden too, so the buttons are right the moment it opens.
void BuyForgeMasterDialogue::GoldUpdate(int gold) {
    _gold = gold;
    UpdateButtons(gold, _maxLevel);
}

void BuyForgeMasterDialogue::YesToAll() {
    _gold = SD::Load(SD::KEY_GOLD, 0);
    // Each pass buys one level and asks for the next offer; a purchase that changes nothing ends it.
    while (requestOffer && !_maxLevel && _price > 0 && _price <= _gold) {
        const int price = _price, level = SD::Load(SD::KEY_FORGEMASTERLV, 0);
        onPurchase.Raise(price);
        requestOffer();
        if (SD::Load(SD::KEY_FORGEMASTERLV, 0) == level) break;
    }
    window->SetActive(false);
}

void BuyForgeMasterDialogue::Yes() {
    window->SetActive(false);
    // A balance that dropped since the dialog opened makes the ledger drop this quietly.
    onPurchase.Raise(_price);
}

void BuyForgeMasterDialogue::SkinEquipped(int index) {
    for (ForgeMasterSkin* entry : skins) entry->Deselect();
    if (index >= 0 && index < static_cast<int>(skins.size()))
        skins[static_cast<std::size_t>(index)]->VisualSelected();
    // Only an owned skin is worn; anything else, a saved value included, means none.
    const int worn = ForgeMasterSkin::Owned(index) ? index : -1;
    SD::Save(SD::KEY_FORGESKIN, worn);
    const auto type = static_cast<ForgeMasterSkinType>(worn + 1);
    labelSkin->text = worn >= 0 ? RT::ToUpperAscii(RT::AddSpacesNearUpper(toString(type))) : "";
    spriteIcon->spriteName = std::string("forgemaster") + toString(type) + "-icon";
    onSkinUpdate.Raise(worn);
}

// A skin not owned yet sends the player to the shop, which opens on the same tap when it exists.
void BuyForgeMasterDialogue::Close(int) {
    window->SetActive(false);
}

void BuyForgeMasterDialogue::Hide() {
    window->SetActive(false);
}

}  // namespace gf

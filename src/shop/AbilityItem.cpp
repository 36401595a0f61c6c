/*
 * Shows one ability as locked or owned from its saved flag; buying only raises a request, and a
 * confirmed purchase or matching card saves the flag and swaps the buttons.
 */
#include "shop/AbilityItem.h"

#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

AbilityItem::AbilityItem() {
    Listen<&AbilityItem::WasPurchased>(GoldManagerChannels::onAbilityPurchased);
    Listen<&AbilityItem::CardDrawn>(CardManagerChannels::onDraw);
}

void AbilityItem::OnEnable() {
    Check();
}

void AbilityItem::Check() {
    if (labelCost) labelCost->text = "UNLOCK\n$" + RT::ShorthandInt(cost);
    const bool owned = SD::Load(SD::KEY_ABILITY[index], false);
    if (buttonOn) buttonOn->SetActive(!owned);
    if (buttonOff) buttonOff->SetActive(owned);
}

void AbilityItem::Purchase() {
    onUnlock.Raise(index, cost);
}

void AbilityItem::WasPurchased(int purchased) {
    // Every entry hears this channel, so without the check one purchase would unlock them all.
    if (purchased != index) return;
    SD::Save(SD::KEY_ABILITY[index], true);
    if (buttonOn) buttonOn->SetActive(false);
    if (buttonOff) buttonOff->SetActive(true);
}

void AbilityItem::CardDrawn(const Card& card) {
    // Skips onUnlock, so a drawn card never requests the cost.
    if (card.Type == CardType::AbilityUnlock && card.Value == index) WasPurchased(index);
}

}  // namespace gf

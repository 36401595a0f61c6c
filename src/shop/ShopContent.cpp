/*
 * Keeps the card price current and carries a costume from pick to purchase. A pick arrives through
 * the channel or a direct call, and the entry's marker is its only record here: the purchase
 * searches for the marked entry and raises a request with its index and cost. Ownership is saved
 * when the gold channel reports the skin as purchased.
 */
#include "shop/ShopContent.h"

#include "cards/CardManager.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "shop/ForgeMasterSkin.h"
#include "util/RT.h"

namespace gf {

ShopContent::ShopContent() {
    Listen<&ShopContent::CardDrawn>(CardManagerChannels::onDraw);
    Listen<&ShopContent::SkinSelected>(ForgeMasterSkinChannels::onSelected);
    Listen<&ShopContent::SkinPurchased>(GoldManagerChannels::onSkinPurchased);
}

void ShopContent::OnEnable() {
    // The handler ignores its card, so a blank one is enough to refresh the price.
    CardDrawn(Card{});
}

void ShopContent::CardDrawn(const Card&) {
    if (!labelCardCost || !CardManager::Instance) return;
    const int cost = CardManager::Instance->GetCost();
    if (cost >= 0) labelCardCost->text = "BUY FOR\n$" + RT::ShorthandInt(cost);
}

void ShopContent::PurchaseCard() {
    onCardPurchase.Raise();
}

void ShopContent::SkinSelected(int index) {
    for (ForgeMasterSkin* skin : masterSkins) skin->Deselect();
    ForgeMasterSkin* entry = index >= 0 && index < static_cast<int>(masterSkins.size())
                                 ? masterSkins[static_cast<std::size_t>(index)]
                                 : nullptr;
    // One of the three buttons applies at a time: an unowned index 2 gives On, an owned one
    // Bought, and -1, which counts as unowned, Off.
    const bool owned = ForgeMasterSkin::Owned(index);
    if (buttonSkinOn) buttonSkinOn->SetActive(entry && !owned);
    if (buttonSkinOff) buttonSkinOff->SetActive(!entry && !owned);
    if (buttonSkinBought) buttonSkinBought->SetActive(owned);
    if (labelSkin) labelSkin->text = "SELECT A COSTUME";
    if (!entry) return;
    if (labelSkin) labelSkin->text = RT::ToUpperAscii(entry->skinName);
    if (labelSkinCost) labelSkinCost->text = "BUY FOR\n$" + RT::ShorthandInt(entry->cost);
    // The loop above cleared this marker too, and PurchaseSkin finds the pick by it.
    entry->VisualSelected();
}

void ShopContent::PurchaseSkin() {
    for (ForgeMasterSkin* skin : masterSkins)
        if (skin->isSelected()) {
            onSkinPurchase.Raise(skin->index, skin->cost);
            return;
        }
}

void ShopContent::SkinPurchased(int index) {
    SD::Save(SD::KEY_FMSKIN[index], true);
    if (buttonSkinOn) buttonSkinOn->SetActive(false);
    if (buttonSkinBought) buttonSkinBought->SetActive(true);
}

}  // namespace gf

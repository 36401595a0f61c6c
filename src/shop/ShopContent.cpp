#include "shop/ShopContent.h"

#include "cards/CardManager.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

ShopContent::ShopContent() {
    Listen<&ShopContent::CardDrawn>(CardManagerChannels::onDraw);
}

void ShopContent::OnEnable() {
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

void ShopContent::SkinSelected(int) {}

}  // namespace gf

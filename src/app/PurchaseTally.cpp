/*
 * Adds up purchases, ads and idle gold by listening to the gold, ad and idle channels from
 * construction on. Each purchase handler adds one per announcement whatever its arguments say, and
 * the totals are read back through counted() and idlePaid().
 */
#include "app/PurchaseTally.h"

#include "core/Channels.h"

namespace gf {

PurchaseTally::PurchaseTally() {
    _heard.listen<&PurchaseTally::DorfPurchased>(GoldManagerChannels::onDorfPurchased, this);
    _heard.listen<&PurchaseTally::ForgeUpgraded>(GoldManagerChannels::onForgeMasterUpgrade, this);
    _heard.listen<&PurchaseTally::CardBought>(GoldManagerChannels::onCardPurchased, this);
    _heard.listen<&PurchaseTally::AbilityBought>(GoldManagerChannels::onAbilityPurchased, this);
    _heard.listen<&PurchaseTally::SkinBought>(GoldManagerChannels::onSkinPurchased, this);
    _heard.listen<&PurchaseTally::AdWatched>(AdManagerChannels::onAdWatched, this);
    _heard.listen<&PurchaseTally::IdleResume>(IdleManagerChannels::onResume, this);
}

void PurchaseTally::DorfPurchased(int, bool) {
    ++_counted.mines;
}

void PurchaseTally::ForgeUpgraded(int) {
    ++_counted.forgeLevels;
}

// The idle-reward ad carries its gold in the inventory slot: the time away paid once more.
void PurchaseTally::AdWatched(AdID id, float, int inventory, int) {
    ++_counted.adsWatched;
    // Adds to the same sum as IdleResume: 500 gold paid on return and 500 more for the ad make
    // 1000. An amount of zero or less adds nothing, though the ad still counts as watched.
    if (id == AdID::IdleReward && inventory > 0) _idlePaid += inventory;
}

void PurchaseTally::IdleResume(float, int gold) {
    if (gold > 0) _idlePaid += gold;
}

}  // namespace gf

namespace gf {

void PurchaseTally::CardBought(int) {
    ++_counted.cards;
}

void PurchaseTally::AbilityBought(int) {
    ++_counted.abilities;
}

void PurchaseTally::SkinBought(int) {
    ++_counted.skins;
}

}  // namespace gf

/*
 * Adds up purchases, watched ads and gold for time away as the game's channels announce them.
 * Subscribing in the constructor and unsubscribing in the destructor makes the count span exactly
 * the object's lifetime, so it must exist before the first frame to be counted.
 */
#include "app/PurchaseTally.h"

#include "core/Channels.h"

namespace gf {

PurchaseTally::PurchaseTally() {
    GoldManagerChannels::onDorfPurchased.Subscribe<&PurchaseTally::DorfPurchased>(this);
    GoldManagerChannels::onForgeMasterUpgrade.Subscribe<&PurchaseTally::ForgeUpgraded>(this);
    GoldManagerChannels::onCardPurchased.Subscribe<&PurchaseTally::CardBought>(this);
    GoldManagerChannels::onAbilityPurchased.Subscribe<&PurchaseTally::AbilityBought>(this);
    GoldManagerChannels::onSkinPurchased.Subscribe<&PurchaseTally::SkinBought>(this);
    AdManagerChannels::onAdWatched.Subscribe<&PurchaseTally::AdWatched>(this);
    IdleManagerChannels::onResume.Subscribe<&PurchaseTally::IdleResume>(this);
}

PurchaseTally::~PurchaseTally() {
    // Each line undoes one subscription of the constructor, with the same method and object. One
    // left out would leave the channel calling a destroyed tally.
    GoldManagerChannels::onDorfPurchased.Unsubscribe<&PurchaseTally::DorfPurchased>(this);
    GoldManagerChannels::onForgeMasterUpgrade.Unsubscribe<&PurchaseTally::ForgeUpgraded>(this);
    GoldManagerChannels::onCardPurchased.Unsubscribe<&PurchaseTally::CardBought>(this);
    GoldManagerChannels::onAbilityPurchased.Unsubscribe<&PurchaseTally::AbilityBought>(this);
    GoldManagerChannels::onSkinPurchased.Unsubscribe<&PurchaseTally::SkinBought>(this);
    AdManagerChannels::onAdWatched.Unsubscribe<&PurchaseTally::AdWatched>(this);
    IdleManagerChannels::onResume.Unsubscribe<&PurchaseTally::IdleResume>(this);
}

void PurchaseTally::DorfPurchased(int, bool) {
    ++_counted.mines;
}

// One announcement counts as one, whatever number it carries.
void PurchaseTally::ForgeUpgraded(int) {
    ++_counted.forgeLevels;
}

// The idle-reward ad carries its gold in the inventory slot: the time away paid once more.
void PurchaseTally::AdWatched(AdID id, float, int inventory, int) {
    ++_counted.adsWatched;
    // A resume that pays 500 and its ad with 500 in the slot make 1000. Other ads raise only
    // adsWatched.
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

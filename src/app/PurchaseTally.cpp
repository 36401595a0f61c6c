#include "app/PurchaseTally.h"

#include "core/Channels.h"

namespace gf {

PurchaseTally::PurchaseTally() {
    GoldManagerChannels::onDorfPurchased.Subscribe<&PurchaseTally::DorfPurchased>(this);
    GoldManagerChannels::onForgeMasterUpgrade.Subscribe<&PurchaseTally::ForgeUpgraded>(this);
}

PurchaseTally::~PurchaseTally() {
    GoldManagerChannels::onDorfPurchased.Unsubscribe<&PurchaseTally::DorfPurchased>(this);
    GoldManagerChannels::onForgeMasterUpgrade.Unsubscribe<&PurchaseTally::ForgeUpgraded>(this);
}

void PurchaseTally::DorfPurchased(int, bool) {
    ++_counted.mines;
}

void PurchaseTally::ForgeUpgraded(int) {
    ++_counted.forgeLevels;
}

}  // namespace gf

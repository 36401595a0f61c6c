#pragma once

#include "app/StateSummary.h"

namespace gf {

// Counts the purchases the ledger confirms while it lives. Only paid ones pass there: a card's gift of
// a mine or a level goes around the ledger.
class PurchaseTally {
  public:
    PurchaseTally();
    ~PurchaseTally();
    PurchaseTally(const PurchaseTally&) = delete;
    PurchaseTally& operator=(const PurchaseTally&) = delete;

    const StateSummary::Purchases& counted() const { return _counted; }

  private:
    void DorfPurchased(int index, bool last);
    void ForgeUpgraded(int levels);
    void CardBought(int);
    void AbilityBought(int index);
    void SkinBought(int index);

    StateSummary::Purchases _counted;
};

}  // namespace gf

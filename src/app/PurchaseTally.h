#pragma once

#include <cstdint>

#include "app/StateSummary.h"
#include "core/Channel.h"
#include "core/GameTypes.h"

namespace gf {

// Counts the purchases the ledger confirms while it lives (only paid ones pass there: a card's gift of a
// mine or a level goes around the ledger), the ads watched to the end and the gold paid for time away.
class PurchaseTally {
  public:
    PurchaseTally();

    const StateSummary::Purchases& counted() const { return _counted; }
    std::int64_t idlePaid() const { return _idlePaid; }

  private:
    void DorfPurchased(int index, bool last);
    void ForgeUpgraded(int levels);
    void CardBought(int);
    void AbilityBought(int index);
    void SkinBought(int index);
    void AdWatched(AdID id, float power, int inventory, int seconds);
    void IdleResume(float pauseLength, int gold);

    StateSummary::Purchases _counted;
    std::int64_t _idlePaid = 0;
    Subscriptions _heard;
};

}  // namespace gf

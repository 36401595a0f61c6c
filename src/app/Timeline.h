#pragma once

#include <cstdint>
#include <ostream>

#include "core/Channel.h"
#include "core/GameTypes.h"

namespace gf {

struct Card;
class Scene;

// A run's economy as CSV rows, one per happening, for designers to compare runs line by line:
// purchases with the price paid, grants of gold that did not come through the coffer, the coffer's
// income of each whole game minute, and the moment everything is owned. Each row ends with the
// balance after it. Made before the scene, so it hears every channel first: a purchase is written
// before whatever the purchase sets off (a card's gold, say).
class Timeline {
  public:
    explicit Timeline(std::ostream& out);

    // After every frame, with the game seconds so far and the scene that played it.
    void afterFrame(double gameSeconds, const Scene& scene);

  private:
    void GoldUpdated(int gold);
    void MineBought(int index, bool last);
    void ForgeLevelBought(int levels);
    void CardBought(int);
    void SkinBought(int index);
    void AbilityBought(int index);
    void CardDrawn(const Card& card);
    void IdleResumed(float pauseLength, int gold);
    void AdWatched(AdID id, float boost, int inventory, int seconds);
    void CofferDeposit(int value);

    void purchase(const char* what);
    void row(double seconds, const char* kind, const char* what, std::int64_t amount);

    std::ostream& _out;
    std::int32_t _gold = 0;
    std::int32_t _goldBefore = 0;  // the balance before the latest change
    // A grant heard on its own channel, written once the ledger has paid it.
    const char* _grantDue = nullptr;
    std::int64_t _minuteIncome = 0;
    std::int64_t _minutesDone = 0;
    bool _ownedMore = false;  // something was bought or drawn this frame: check for completion
    bool _complete = false;
    Subscriptions _heard;
};

}  // namespace gf

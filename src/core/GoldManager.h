#pragma once

#include <cstdint>

#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

// Owns the player's spendable gold: takes the coffer deposits and the rewards, and pays for every
// purchase before announcing it on the channel its granter hears.
class GoldManager : public Component, public GoldManagerChannels {
  public:
    // Frames answer the developer's gold keys only; the ledger itself moves on its channels.
    static constexpr bool presentationOnly = true;
    void OnIngotDeposited(int value);
    void BuyDorf(int index, int price, bool last);
    void BuyForgeUpgrade(int price);
    void BuySkin(int index, int price);
    void BuyAbility(int index, int price);
    // The price is the card manager's; a spent deck or a missing manager sells nothing.
    void BuyCard();
    void AdWatched(AdID id, float boost, int inventory, int seconds);
    void IdleResume(float t, int gold);
    void CardDrawn(const Card& card);

    // Stores the balance and announces it; every change goes through here.
    void Save();

    GoldManager();
    void Start() override;
    void Update(float dt) override;

  private:
    void Credit(std::int64_t amount);
    // Deducts and saves when the balance covers the price; a short balance changes nothing but is
    // announced.
    bool Pay(int price);

    std::int32_t _gold = 0;
};

}  // namespace gf

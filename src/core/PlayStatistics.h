#pragma once

#include <cstdint>

#include "core/GameTypes.h"
#include "engine/Component.h"

namespace gf {

struct Card;

// The player's history, kept in the save under keys of its own. Each figure is written in the handler
// that hears what it counts, so it lands in the same frame as the state it counts and survives a kill
// just as well. Time played, the start date and the ads watched belong to the player and outlive a
// reset; the rest describe one game and start again with it.
class PlayStatistics : public Component {
  public:
    // The best gold per second is the coffer's income averaged over whole windows of this many seconds
    // of play, so one lucky blood ingot does not read as a rate.
    static constexpr float rateWindowSeconds = 60.0f;

    void OnGoldUpdated(int balance);
    void OnCofferDeposit(int value);
    void OnDorfPurchased(int index, bool last);
    void OnForgeMasterUpgrade(int levels);
    void OnCardDrawn(const Card& card);
    void OnAdWatched(AdID id, float power, int inventory, int seconds);
    void OnIdleResume(float pauseLength, int gold);

    PlayStatistics();
    void Start() override;
    void Update(float dt) override;

  private:
    std::int32_t _balance = 0;
    double _playedSeconds = 0;
    std::int64_t _savedSeconds = 0;
    float _windowSeconds = 0;
    std::int64_t _windowGold = 0;
};

}  // namespace gf

#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace gf {

// The two speed-ups the player triggers: the special bar, which fills a point a second of play and
// boosts the dwarves and the master when clicked full, and the bell, whose taps stack a short boost on
// the dwarves. The boost in force is described in CurrentPower, CurrentInv and CurrentSeconds for
// dwarves that arrive while it runs.
class MiningSpecial : public Component, public MiningSpecialChannels {
  public:
    int totalSeconds = 600;
    int boostSeconds = 60;
    int boostInventory = 1;
    float boostPower = 2;
    float tapPower = 0.5f;
    int tapSecondsPerStack = 1;
    float minRandomBoost = 5;
    float maxRandomBoost = 20;

    // Points that fill the bar; halved while the faster-special ability is owned.
    int TotalSeconds() const;
    int value() const { return _value; }
    int tapStacks() const { return _tapStacks; }
    int currentTapStack() const { return _currentTapStack; }

    // Bound to the special button, the bell and the developer's boost control.
    void SpecialClicked();
    void BellTap();
    void HaxBooster();

    void CardDrawn(const Card& card);

    MiningSpecial();
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

  private:
    void IncrementSpecial();
    void SendEvent();
    void RandomBoost();
    Routine Boosted();

    int _value = 0;
    int _tapStacks = 1;
    int _currentTapStack = 0;
    float _tapTime = 0;
    float _randomTimer = 0;
    float _randomDelay = 0;
};

}  // namespace gf

#pragma once

#include <string>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/PerWorld.h"

namespace gf {

// Turns the game's happenings into one-shot sounds, each a pooled object of the template "SFX" + the
// sound's name that plays as it becomes active and gives itself back.
class SfxManager : public Component {
  public:
    static inline PerWorld<SfxManager*> Instance;

    void Play(const std::string& sfxName);

    void BeltSwipe();
    void CartSwipe();
    void SpecialBoost(float power, int inventory, int seconds);
    void CartNugget(int value);
    void ConveyorDeposit(int value);
    void DorfPurchased(int index, bool last);
    void ForgeUpgrade(int value);
    void AdBoost(AdID id, float boost, int inventory, int seconds);
    void OnTap(float power, int stack, int seconds);
    void ShortOfGold(int price);
    void SFXUpdate(bool sfxEnabled);

    void Awake() override;
    SfxManager();
    void OnDestroy() override;

  private:
    bool _enabled = true;
    int _tapStack = 0;
};

}  // namespace gf

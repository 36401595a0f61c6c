#pragma once

#include <string>

#include "core/Channels.h"
#include "core/GameTypes.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Routine.h"

namespace gf {

class ConveyorBelt;
class SpriteAnimator;
struct SpriteClip;

// Hammers the forge's gold into ingots: whenever the production timer runs out and the forge holds one
// ingot's worth, it takes Rate gold out and announces an ingot on the belt. Its level fixes Rate; boosts
// and the belt's speed factor make the timer run faster.
class ForgeMaster : public Component, public ForgeMasterChannels {
  public:
    float speed = 3;  // seconds per ingot at factor 1
    int maxLevel = 50;
    int bloodIngotInterval = 10;  // every this-many-th ingot is a blood ingot, while the ability is owned
    int bloodIngotMultiplier = 4;
    int startValue = 2;
    int incrementValue = 2;
    float multiplier = 3;
    Link<SpriteAnimator> forgeAnimator{this, "forgeAnimator"};
    Link<ConveyorBelt> belt{this, "belt"};
    float defaultFPS = 0;  // the master's clip rate at factor 1

    // The level shown to the player, from 1.
    int Level() const { return _level + 1; }
    // Gold per ingot, and the worth of an ordinary ingot.
    int Rate() const { return RateAt(_level); }
    // The same at a level counted from 0, and the gold a second it hammers there at factor 1.
    int RateAt(int level) const;
    float GoldPerSecondAt(int level) const {
        return speed > 0 ? static_cast<float>(RateAt(level)) / speed : 0;
    }
    int level() const { return _level; }
    // The price of leaving the current level.
    int LevelUpCost() const { return LevelUpCostAt(_level); }
    int LevelUpCostAt(int level) const { return RateAt(level) * 400; }

    ForgeMaster();
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

    // Bound to the control that opens the upgrade dialog.
    void PurchaseUpgrade();

    void OnDeposit(int amount);
    void OnUpgrade(int value);
    void Boost(float power, int inventory, int seconds);
    void AdWatched(AdID id, float power, int inventory, int seconds);
    void SkinUpdate(int skin);
    void CardDrawn(const Card& card);
    void PoundIt(SpriteAnimator& animator, const SpriteClip& clip, int frame);

    void Save();

  private:
    Routine BoostMe(float power, int seconds);
    void play(bool working);
    void nameClips();

    SpriteAnimator* _animator = nullptr;
    bool _presenting = true;  // from its world, once: every frame asks
    int _gold = 0;
    float _timer = 0;
    int _level = 0;
    float _boost = 1;
    ForgeMasterSkinType _skin = ForgeMasterSkinType::Default;
    std::string _workingClip, _idleClip;  // the skin's clip names, made when the skin changes
    int _bloodIngot = 0;
};

}  // namespace gf

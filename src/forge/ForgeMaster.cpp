#include "forge/ForgeMaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cards/Card.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteAnimator.h"
#include "forge/ConveyorBelt.h"
#include "ui/SfxManager.h"

namespace gf {

int ForgeMaster::Rate() const {
    const int level = _level + 1;
    const int bracket = (startValue + incrementValue * level) / 2;
    return static_cast<int>(std::nearbyint(multiplier * static_cast<float>(level * bracket)));
}

void ForgeMaster::OnEnable() {
    MinecartTrainChannels::onDeposit.Subscribe<&ForgeMaster::OnDeposit>(this);
    GoldManagerChannels::onForgeMasterUpgrade.Subscribe<&ForgeMaster::OnUpgrade>(this);
    MiningSpecialChannels::onBoost.Subscribe<&ForgeMaster::Boost>(this);
    AdManagerChannels::onAdWatched.Subscribe<&ForgeMaster::AdWatched>(this);
    BuyForgeMasterDialogueChannels::onSkinUpdate.Subscribe<&ForgeMaster::SkinUpdate>(this);
    CardManagerChannels::onDraw.Subscribe<&ForgeMaster::CardDrawn>(this);
}

void ForgeMaster::OnDisable() {
    // A boost ends with the master's life: a deactivated object's waits never come due, so a boost
    // left running would never take its power back.
    StopAllRoutines();
    _boost = 1;
    MinecartTrainChannels::onDeposit.Unsubscribe<&ForgeMaster::OnDeposit>(this);
    GoldManagerChannels::onForgeMasterUpgrade.Unsubscribe<&ForgeMaster::OnUpgrade>(this);
    MiningSpecialChannels::onBoost.Unsubscribe<&ForgeMaster::Boost>(this);
    AdManagerChannels::onAdWatched.Unsubscribe<&ForgeMaster::AdWatched>(this);
    BuyForgeMasterDialogueChannels::onSkinUpdate.Unsubscribe<&ForgeMaster::SkinUpdate>(this);
    CardManagerChannels::onDraw.Unsubscribe<&ForgeMaster::CardDrawn>(this);
}

void ForgeMaster::Start() {
    _animator = gameObject().GetComponentInChildren<SpriteAnimator>();
    if (_animator)
        _animator->onFrameEvent = [this](SpriteAnimator& animator, const SpriteClip& clip, int frame) {
            PoundIt(animator, clip, frame);
        };
    _gold = SD::Load(SD::KEY_FORGE, 0);
    _level = std::clamp(SD::Load(SD::KEY_FORGEMASTERLV, 0), 0, maxLevel);
    _skin = static_cast<ForgeMasterSkinType>(SD::Load(SD::KEY_FORGESKIN, -1) + 1);
    nameClips();
}

void ForgeMaster::Update(float dt) {
    // Without a belt nothing speeds the master up. A belt that has not stepped yet reads 0 and holds
    // the master back for that frame.
    const float beltFactor = belt ? belt->Boost : 1;
    const int rate = Rate();

    if (_gold < rate) {
        // The timer keeps what it had: the next deposit resumes where production stopped.
        play(false);
        return;
    }
    play(true);
    if (_animator) _animator->setClipFps(defaultFPS * _boost * beltFactor);

    _timer += dt * _boost * beltFactor;
    if (_timer < speed) return;
    // The surplus carries over, but one frame makes one ingot at most.
    _timer -= speed;

    _gold -= rate;
    Save();
    onUpdate.Raise(_gold);

    if (SD::Exists(std::string(SD::KEY_ABILITY) + "4")) ++_bloodIngot;
    if (_bloodIngot >= bloodIngotInterval) {
        _bloodIngot = 0;
        // The forge pays the ordinary rate; the extra worth is the ability's gift.
        onIngot.Raise(rate * bloodIngotMultiplier, true);
    } else {
        onIngot.Raise(rate, false);
    }
}

void ForgeMaster::play(bool working) {
    // Asking for the clip that already plays does not restart it; it only resets the clip's own rate.
    static const std::string forgeOn = "ForgeOn", forgeOff = "ForgeOff";
    if (_animator) _animator->Play(working ? _workingClip : _idleClip);
    if (forgeAnimator) forgeAnimator->Play(working ? forgeOn : forgeOff);
}

void ForgeMaster::nameClips() {
    std::string skin = std::string("FM") + toString(_skin);
    _workingClip = skin + "On";
    _idleClip = skin + "Off";
}

void ForgeMaster::PurchaseUpgrade() {
    onPurchase.Raise(LevelUpCost(), _level >= maxLevel);
}

void ForgeMaster::OnDeposit(int amount) {
    if (amount <= 0) return;
    // Saturate rather than wrap: a wrapped sum would turn the forge's gold negative and lose it.
    const std::int64_t sum = static_cast<std::int64_t>(_gold) + amount;
    _gold = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    Save();
    onUpdate.Raise(_gold);
}

void ForgeMaster::OnUpgrade(int value) {
    if (_level >= maxLevel) return;
    const std::int64_t next = static_cast<std::int64_t>(_level) + value;
    _level = static_cast<int>(std::clamp<std::int64_t>(next, 0, maxLevel));
    SD::Save(SD::KEY_FORGEMASTERLV, _level);
    onLevelUp.Raise(_level);
}

void ForgeMaster::Boost(float power, int /*inventory*/, int seconds) {
    StartRoutine(BoostMe(power, seconds));
}

void ForgeMaster::AdWatched(AdID id, float power, int /*inventory*/, int seconds) {
    if (id == AdID::TwoMinBoost) StartRoutine(BoostMe(power, seconds));
}

void ForgeMaster::SkinUpdate(int skin) {
    _skin = static_cast<ForgeMasterSkinType>(skin + 1);
    nameClips();
}

void ForgeMaster::CardDrawn(const Card& card) {
    if (card.Type == CardType::ForgeLevelUp) OnUpgrade(card.Value);
}

void ForgeMaster::PoundIt(SpriteAnimator& /*animator*/, const SpriteClip& /*clip*/, int /*frame*/) {
    if (SfxManager::Instance) SfxManager::Instance->Play("ForgePunch" + std::to_string(Random::Range(1, 3)));
}

void ForgeMaster::Save() {
    SD::Save(SD::KEY_FORGE, _gold);
}

Routine ForgeMaster::BoostMe(float power, int seconds) {
    // Overlapping boosts add up; each takes back exactly what it gave.
    _boost += power;
    co_await WaitSeconds{static_cast<float>(seconds)};
    _boost -= power;
}

}  // namespace gf

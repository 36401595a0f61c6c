#include "forge/ForgeMaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Card.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ScopeExit.h"
#include "engine/SpriteAnimator.h"
#include "engine/World.h"
#include "forge/ConveyorBelt.h"
#include "ui/SfxManager.h"
#include "util/SavedMath.h"

namespace gf {

int ForgeMaster::RateAt(int levelFromZero) const {
    const int level = levelFromZero + 1;
    const int bracket = (startValue + incrementValue * level) / 2;
    return static_cast<int>(std::nearbyint(multiplier * static_cast<float>(level * bracket)));
}

ForgeMaster::ForgeMaster() {
    Listen<&ForgeMaster::OnDeposit>(MinecartTrainChannels::onDeposit);
    Listen<&ForgeMaster::OnUpgrade>(GoldManagerChannels::onForgeMasterUpgrade);
    Listen<&ForgeMaster::Boost>(MiningSpecialChannels::onBoost);
    Listen<&ForgeMaster::AdWatched>(AdManagerChannels::onAdWatched);
    Listen<&ForgeMaster::SkinUpdate>(BuyForgeMasterDialogueChannels::onSkinUpdate);
    Listen<&ForgeMaster::CardDrawn>(CardManagerChannels::onDraw);
}

void ForgeMaster::OnDisable() {
    // A boost ends with the master's life, also when only the component is switched off: each boost
    // routine takes its power back as it is killed.
    StopAllRoutines();
}

void ForgeMaster::Start() {
    _presenting = world().application.presenting;
    _animator = gameObject().GetComponentInChildren<SpriteAnimator>();
    if (_animator)
        _animator->onFrameEvent = [this](SpriteAnimator& animator, const SpriteClip& clip, int frame) {
            PoundIt(animator, clip, frame);
        };
    _gold = SD::Load(SD::KEY_FORGE, 0);
    _level = clampTolerant(SD::Load(SD::KEY_FORGEMASTERLV, 0), 0, maxLevel);
    _skin = static_cast<ForgeMasterSkinType>(saturatingAdd(SD::Load(SD::KEY_FORGESKIN, -1), 1));
    nameClips();
}

void ForgeMaster::Update(float dt) {
    // Without a belt nothing speeds the master up. A belt that has not stepped yet reads 0 and holds
    // the master back for that frame.
    const float beltFactor = belt->Boost;
    const int rate = Rate();

    if (_gold < rate) {
        // The timer keeps what it had: the next deposit resumes where production stopped.
        play(false);
        return;
    }
    play(true);
    if (_animator && _presenting) _animator->setClipFps(defaultFPS * _boost * beltFactor);

    _timer += dt * _boost * beltFactor;
    if (_timer < speed) return;
    // The surplus carries over, but one frame makes one ingot at most.
    _timer -= speed;

    _gold -= rate;
    Save();
    onUpdate.Raise(_gold);

    if (SD::Exists(SD::KEY_ABILITY[4])) ++_bloodIngot;
    if (_bloodIngot >= bloodIngotInterval) {
        _bloodIngot = 0;
        // The forge pays the ordinary rate; the extra worth is the ability's gift.
        onIngot.Raise(rate * bloodIngotMultiplier, true);
    } else {
        onIngot.Raise(rate, false);
    }
}

void ForgeMaster::play(bool working) {
    // Nobody watches a headless forge, whose animators are never stepped: asking them every frame for
    // the clip they play was a twentieth of a full mine's frame.
    if (!_presenting) return;
    // Asking for the clip that already plays does not restart it; it only resets the clip's own rate.
    static const std::string forgeOn = "ForgeOn", forgeOff = "ForgeOff";
    if (_animator) _animator->Play(working ? _workingClip : _idleClip);
    forgeAnimator->Play(working ? forgeOn : forgeOff);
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
    _gold = saturatingAdd(_gold, amount);
    Save();
    onUpdate.Raise(_gold);
}

void ForgeMaster::OnUpgrade(int value) {
    if (_level >= maxLevel) return;
    const std::int64_t next = static_cast<std::int64_t>(_level) + value;
    _level = static_cast<int>(clampTolerant<std::int64_t>(next, 0, maxLevel));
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
    _skin = static_cast<ForgeMasterSkinType>(saturatingAdd(skin, 1));
    nameClips();
}

void ForgeMaster::CardDrawn(const Card& card) {
    if (card.Type == CardType::ForgeLevelUp) OnUpgrade(card.Value);
}

void ForgeMaster::PoundIt(SpriteAnimator& /*animator*/, const SpriteClip& /*clip*/, int /*frame*/) {
    if (SfxManager::Instance)
        SfxManager::Instance->Play("ForgePunch" + std::to_string(PresentationRandom::Range(1, 3)));
}

void ForgeMaster::Save() {
    SD::Save(SD::KEY_FORGE, _gold);
}

Routine ForgeMaster::BoostMe(float power, int seconds) {
    // Overlapping boosts add up; each takes back exactly what it gave, also when it is cut short.
    _boost += power;
    ScopeExit takeBack{[this, power] { _boost -= power; }};
    co_await WaitSeconds{static_cast<float>(seconds)};
}

}  // namespace gf

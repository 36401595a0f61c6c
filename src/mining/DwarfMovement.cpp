#include "mining/DwarfMovement.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ScopeExit.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "mining/MinecartTrain.h"

namespace gf {

void DwarfMovement::OnBoost(float power, int inventory, int seconds) {
    StartRoutine(Boosted(power, inventory, seconds));
}

void DwarfMovement::OnAd(AdID id, float power, int inventory, int seconds) {
    if (id == AdID::TwoMinBoost) StartRoutine(Boosted(power, inventory, seconds));
}

void DwarfMovement::OnTap(float power, int stacks, int seconds) {
    _tapTime = static_cast<float>(seconds);
    _tapPower = static_cast<float>(stacks) * power + 1;
}

Routine DwarfMovement::Boosted(float power, int inventory, int seconds) {
    // Each boost takes back exactly what it added, also when the dwarf is deactivated mid-boost.
    _boostPower += power;
    _nuggetPower += static_cast<float>(inventory);
    ScopeExit takeBack{[this, power, inventory] {
        _boostPower -= power;
        _nuggetPower -= static_cast<float>(inventory);
    }};
    WaitSeconds wait{static_cast<float>(seconds)};
    co_await wait;
}

void DwarfMovement::ResetMining() {
    _miningSpeed = Random::Range(minMiningSpeed, maxMiningSpeed);
}

int DwarfMovement::digYield(int nuggetCapacity, float nuggetPower) {
    return static_cast<int>(std::nearbyint(static_cast<float>(nuggetCapacity) * nuggetPower));
}

DwarfMovement::DwarfMovement() {
    Listen<&DwarfMovement::OnBoost>(MiningSpecialChannels::onBoost);
    Listen<&DwarfMovement::OnAd>(AdManagerChannels::onAdWatched);
    Listen<&DwarfMovement::OnTap>(MiningSpecialChannels::onTap);
}

void DwarfMovement::Start() {
    _sprite = gameObject().GetComponentInChildren<Sprite>();
    _animator = gameObject().GetComponentInChildren<SpriteAnimator>();
    _ground = _t->position().y;
    if (nuggetSprite) nuggetSprite->SetActive(false);
    ResetMining();
    showClip();
}

void DwarfMovement::Update(float dt) {
    if (_tapTime > 0) {
        _tapTime -= dt;
        if (_tapTime <= 0) _tapPower = 1;
    }

    _velocity.x = 0;
    switch (_state) {
        case DwarfState::Mining:
            mine(dt);
            break;
        case DwarfState::Moving:
            if (_velocity.y == 0) _velocity.y = PresentationRandom::Range(minHop, maxHop);
            if (_nuggets <= 0)
                walkToMine(_t->position());
            else
                walkToTrain(_t->position());
            break;
        case DwarfState::Idle:
            deliver();
            break;
    }

    Vec3 p = _t->position();
    _velocity.y += gravity;
    if (_velocity.y < 0 && p.y <= _ground) {
        p.y = _ground;
        _velocity.y = 0;
    }
    p.x += _velocity.x * dt;
    p.y += _velocity.y * dt;
    _t->setPosition(p);
    showClip();
}

void DwarfMovement::mine(float dt) {
    _miningTimer += dt * _boostPower * _tapPower;
    if (_miningTimer < _miningSpeed) return;
    _nuggets += digYield(nuggetCapacity, _nuggetPower);
    if (nuggetSprite) nuggetSprite->SetActive(true);
    _state = DwarfState::Moving;
    ResetMining();
}

void DwarfMovement::walkToMine(Vec3 position) {
    // Without a dig spot there is nowhere to go.
    if (!target) return;
    _velocity.x = emptySpeed * _boostPower * _tapPower;
    if (_sprite) _sprite->flipX = false;
    float digX = target->position().x;
    if (position.x < digX) return;
    if (position.x > digX) {
        position.x = digX;
        _t->setPosition(position);
    }
    _velocity.x = 0;
    _state = DwarfState::Mining;
    _miningTimer = 0;
}

void DwarfMovement::walkToTrain(Vec3 position) {
    if (position.x <= mineTrain) {
        _state = DwarfState::Idle;
        return;
    }
    _velocity.x = -(loadedSpeed * _boostPower * _tapPower);
    if (_sprite) _sprite->flipX = true;
}

void DwarfMovement::deliver() {
    if (train) train->AddGoldAt(trainIndex, _nuggets);
    _state = DwarfState::Moving;
    _nuggets = 0;
    if (nuggetSprite) nuggetSprite->SetActive(false);
}

// Switches clips only when the dwarf starts or stops digging; asking every frame costs a hundred
// string lookups a frame in a full mine.
void DwarfMovement::showClip() {
    bool digging = _state == DwarfState::Mining;
    if (!_animator || (digging == _showingDig && _animator->currentClip())) return;
    _showingDig = digging;
    _animator->Play(digging ? "Dig" : "Walk");
}

}  // namespace gf

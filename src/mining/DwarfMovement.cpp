#include "mining/DwarfMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ScopeExit.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "engine/World.h"
#include "mining/DigTable.h"
#include "mining/MinecartTrain.h"

namespace gf {

namespace {
float stepped(float value, float step, int frames) {
    for (int i = 0; i < frames; ++i) value += step;
    return value;
}
}  // namespace

void DwarfMovement::OnBoost(float power, int inventory, int seconds) {
    StartRoutine(Boosted(power, inventory, seconds));
}

void DwarfMovement::OnAd(AdID id, float power, int inventory, int seconds) {
    if (id == AdID::TwoMinBoost) StartRoutine(Boosted(power, inventory, seconds));
}

void DwarfMovement::OnTap(float power, int stacks, int seconds) {
    settle();
    _tapTime = static_cast<float>(seconds);
    _tapPower = static_cast<float>(stacks) * power + 1;
}

Routine DwarfMovement::Boosted(float power, int inventory, int seconds) {
    // Each boost takes back exactly what it added, also when the dwarf is deactivated mid-boost.
    settle();
    _boostPower += power;
    _nuggetPower += static_cast<float>(inventory);
    ScopeExit takeBack{[this, power, inventory] {
        settle();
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
    if (_sprite) _facingLeft = _sprite->flipX;
    _animator = gameObject().GetComponentInChildren<SpriteAnimator>();
    _position = _t->position();
    _ground = _position.y;
    _presenting = world().application.presenting;
    nuggetSprite->SetActive(false);
    ResetMining();
    showClip();
}

void DwarfMovement::Update(float dt) {
    settle();
    stepFrame(dt);
    plan(dt);
}

void DwarfMovement::OnDisable() {
    settle();
}

void DwarfMovement::plan(float dt) {
    if (_presenting || _tapTime > 0 || _verticalSpeed != 0 || _position.y != _ground ||
        gravity > 0)
        return;
    int frames = 0;
    float end = 0;
    _arrival = Arrival::None;
    if (_state == DwarfState::Mining) {
        _plannedStep = dt * _boostPower * _tapPower;
        frames = digFrames(_miningTimer, _plannedStep, end);
    } else if (_state == DwarfState::Moving && _nuggets <= 0) {
        // Just back from the train: the walk's first frame would look the spot up, so the plan does.
        if (!target) return;
        findDigSpot();
        face(false);
        _plannedStep = emptySpeed * _boostPower * _tapPower * dt;
        frames = _toMine.count(_position.x, _plannedStep, _digX, longest, end, [&](float x) { return x < _digX; });
        // The frame that reaches the spot puts the dwarf on it and starts the dig: the rest takes that
        // frame and the dig too, and the dwarf wakes as the dig ends.
        if (end >= _digX) {
            _arrival = Arrival::AtDig;
            _walkFrames = frames;
            _digStep = dt * _boostPower * _tapPower;
            frames += 1 + digFrames(0, _digStep, _digEnd);
        }
    } else if (_state == DwarfState::Moving) {
        face(true);
        _plannedStep = -(loadedSpeed * _boostPower * _tapPower) * dt;
        frames = _toTrain.count(_position.x, _plannedStep, mineTrain, longest, end,
                                [&](float x) { return !(x <= mineTrain); });
        // The frame that finds it at the train only stops it there, so the rest takes that frame too,
        // and the dwarf wakes to hand its nuggets over.
        if (end <= mineTrain) {
            _arrival = Arrival::AtTrain;
            _walkFrames = frames++;
        }
    }
    if (frames == 0) return;
    if (_arrival == Arrival::None) _walkFrames = frames;
    _plannedFrames = frames;
    _plannedEnd = end;
    rest(frames, dt);
}

int DwarfMovement::digFrames(float timer, float step, float& end) const {
    // Shared by the dwarves of a game's thread: they all dig at the same step.
    static thread_local DigTable fromNothing;
    if (timer == 0 && step > 0 && std::isfinite(step) && std::isfinite(_miningSpeed))
        return fromNothing.framesBefore(step, _miningSpeed, longest, end);
    int frames = 0;
    for (end = timer; frames < longest && end + step < _miningSpeed; ++frames) end += step;
    return frames;
}

void DwarfMovement::settle() {
    if (_plannedFrames == 0) return;
    const int owed = _plannedFrames - restLeft();
    const bool whole = restLeft() == 0;
    _plannedFrames = 0;
    wake();
    if (owed == 0) return;
    if (_state == DwarfState::Mining) {
        _miningTimer = whole ? _plannedEnd : stepped(_miningTimer, _plannedStep, owed);
        return;
    }
    const int walked = std::min(owed, _walkFrames);
    _position.x = walked == _walkFrames ? _plannedEnd : stepped(_position.x, _plannedStep, walked);
    if (owed > _walkFrames && _arrival == Arrival::AtTrain) _state = DwarfState::Idle;
    if (owed > _walkFrames && _arrival == Arrival::AtDig) {
        // What the frame at the spot does, then the dig's frames.
        _position.x = _digX;
        _state = DwarfState::Mining;
        _miningTimer = whole ? _digEnd : stepped(0, _digStep, owed - _walkFrames - 1);
    }
    _t->setPosition(_position);
}

DwarfState DwarfMovement::state() const {
    // Resting through the frame that ends its walk, it is where that frame put it once the frame is over.
    if (_plannedFrames == 0 || _arrival == Arrival::None || _plannedFrames - restLeft() <= _walkFrames)
        return _state;
    return _arrival == Arrival::AtTrain ? DwarfState::Idle : DwarfState::Mining;
}

void DwarfMovement::stepFrame(float dt) {
    if (_tapTime > 0) {
        _tapTime -= dt;
        if (_tapTime <= 0) _tapPower = 1;
    }
    // Half the frames of a full mine are dwarves digging on the ground, where gravity has nothing to
    // undo and nothing moves: the dig is all there is to step.
    if (_state == DwarfState::Mining && _verticalSpeed == 0 && _position.y == _ground && gravity <= 0) {
        mine(dt);
        return;
    }

    const Vec3 was = _position;
    Vec3 p = was;
    float speed = 0;
    switch (_state) {
        case DwarfState::Mining:
            mine(dt);
            break;
        case DwarfState::Moving:
            if (_verticalSpeed == 0 && _presenting)
                _verticalSpeed = PresentationRandom::Range(minHop, maxHop);
            speed = _nuggets <= 0 ? walkToMine(p) : walkToTrain(p);
            break;
        case DwarfState::Idle:
            deliver();
            break;
    }

    _verticalSpeed += gravity;
    if (_verticalSpeed < 0 && p.y <= _ground) {
        p.y = _ground;
        _verticalSpeed = 0;
    }
    p.x += speed * dt;
    p.y += _verticalSpeed * dt;
    // A digging dwarf stands still; moving it would only mark its pictures as moved.
    if (p != was) {
        _position = p;
        _t->setPosition(p);
    }
}

void DwarfMovement::mine(float dt) {
    _miningTimer += dt * _boostPower * _tapPower;
    if (_miningTimer < _miningSpeed) return;
    _nuggets += digYield(nuggetCapacity, _nuggetPower);
    showNugget(true);
    _state = DwarfState::Moving;
    showClip();
    ResetMining();
}

float DwarfMovement::walkToMine(Vec3& position) {
    face(false);
    findDigSpot();
    if (position.x < _digX) return emptySpeed * _boostPower * _tapPower;
    position.x = _digX;  // an overshoot stops at the spot
    _state = DwarfState::Mining;
    showClip();
    _miningTimer = 0;
    return 0;
}

float DwarfMovement::walkToTrain(Vec3 position) {
    if (position.x <= mineTrain) {
        _state = DwarfState::Idle;
        return 0;
    }
    face(true);
    return -(loadedSpeed * _boostPower * _tapPower);
}

void DwarfMovement::findDigSpot() {
    // Dig spots stand still: where this one is is looked up once per round, not every frame.
    if (target == _digSpot) return;
    _digSpot = target;
    _digX = target->position().x;
}

void DwarfMovement::face(bool left) {
    if (_facingLeft == left || !_sprite) return;
    _facingLeft = left;
    _sprite->flipX = left;
}

void DwarfMovement::deliver() {
    train->AddGoldAt(trainIndex, _nuggets);
    _digSpot = nullptr;  // the next round looks the spot up afresh
    _state = DwarfState::Moving;
    _nuggets = 0;
    showNugget(false);
}

// A headless dwarf's load is never seen: switching its picture on and off was a tenth of a full mine's
// frame.
void DwarfMovement::showNugget(bool shown) {
    if (_presenting) nuggetSprite->SetActive(shown);
}

// Called when the dwarf starts or stops digging, not every frame: a full mine steps a hundred dwarves.
// Nobody watches a headless dwarf, whose animator is never stepped.
void DwarfMovement::showClip() {
    bool digging = _state == DwarfState::Mining;
    if (!_animator || !_presenting || (digging == _showingDig && _clipShown)) return;
    _showingDig = digging;
    _clipShown = true;
    _animator->Play(digging ? "Dig" : "Walk");
}

}  // namespace gf

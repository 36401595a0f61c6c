#include "forge/ConveyorBelt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ScopeExit.h"
#include "engine/SpriteAnimator.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "forge/GoldIngot.h"
#include "util/SavedMath.h"

namespace gf {

ConveyorBelt::ConveyorBelt()
    : swipe(
          SwipeDirection::Right, [] { return SD::Exists(SD::KEY_ABILITY[2]); }, [] { onSwipe.Raise(); }) {
    Listen<&ConveyorBelt::OnIngot>(ForgeMasterChannels::onIngot);
}

void ConveyorBelt::OnEnable() {
    // Rides cut short while the belt was off took their ingots with them; their gold is still on the
    // belt and rides again as one ingot, as after a restart.
    if (_stranded > 0) SendIngot(std::exchange(_stranded, 0), false);
}

void ConveyorBelt::Start() {
    _presenting = world().application.presenting;
    swipe.start(gameObject().GetComponent<BoxCollider>());
    _inTransit = SD::Load(SD::KEY_CONVEYOR, 0);
    _animator = gameObject().GetComponentInChildren<SpriteAnimator>();
    // The ingots that rode when the game ended are gone; their total rides again as one. It is already
    // counted in _inTransit.
    if (_inTransit > 0) SendIngot(_inTransit, false);
}

void ConveyorBelt::Update(float dt) {
    swipe.step(dt, camera);
    Boost = swipe.speedFactor();
    if (_animator) _animator->setClipFps(Boost * defaultFPS);
}

void ConveyorBelt::OnIngot(int value, bool isBlood) {
    if (value <= 0) return;
    _inTransit = saturatingAdd(_inTransit, value);
    Save();
    SendIngot(value, isBlood);
}

void ConveyorBelt::Save() {
    SD::Save(SD::KEY_CONVEYOR, _inTransit);
}

void ConveyorBelt::SendIngot(int value, bool isBlood) {
    // An inactive belt carries nothing, as it runs no routines.
    if (!gameObject().activeInHierarchy()) return;
    // Without a template or an onlooker the ingot rides unseen, but its gold still arrives.
    Ride ride{0, value, {}, _frameEnds};
    if (ingotPrefab && _presenting) {
        GameObject& made = scene().Instantiate(*ingotPrefab, spawnPoint->position(), Quat::identity());
        if (auto* look = made.GetComponent<GoldIngot>()) {
            look->Value = value;
            look->BloodIngot = isBlood;
        }
        ride.ingot = ObjectHandle(&made);
    }
    // The first step is taken at once; the end of this frame takes the next.
    if (!Advance(ride, Boost * Time::deltaTime())) {
        Deliver(ride);
        return;
    }
    if (_planning) {
        Plan(ride);
        _nextLook = std::min(_nextLook, ride.arrival);
    } else {
        _nextLook = _frameEnds + 1;
    }
    _rides.push_back(ride);
    if (!_carrying) StartRoutine(Carry());
}

Routine ConveyorBelt::Carry() {
    _carrying = true;
    // Killed with the belt's object: the rides still on the belt are cut short.
    ScopeExit stop{[this] {
        _carrying = false;
        CutShort();
    }};
    while (!_rides.empty()) {
        co_await WaitEndOfFrame{};
        ++_frameEnds;
        const float step = Boost * Time::deltaTime();
        // Every ride's plan holds this frame's step, and none runs out yet.
        if (_planning && _frameEnds < _nextLook && step == _plannedStep && speed == _plannedSpeed) continue;
        StepRides(step);
    }
}

void ConveyorBelt::StepRides(float step) {
    const long now = _frameEnds;
    if (_planning && (step != _plannedStep || speed != _plannedSpeed)) {
        for (Ride& ride : _rides) CatchUp(ride, now - 1);
        _planning = false;
    }
    // Rides sent during this step (by a listener of a deposit) take their next step next frame.
    std::size_t count = _rides.size();
    for (std::size_t i = 0; i < count;) {
        Ride& ride = _rides[i];
        if (ride.arrival > now) {
            ++i;
            continue;
        }
        CatchUp(ride, now - 1);
        ride.steppedTo = now;
        if (Advance(ride, step)) {
            ++i;
            continue;
        }
        const Ride arrived = ride;
        _rides.erase(_rides.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        Deliver(arrived);
        // A listener that switched the belt off has cut the other rides short.
        if (!gameObject().activeInHierarchy()) return;
    }
    _nextLook = now + 1;
    // Seen rides move every frame.
    _planning = !_presenting;
    if (!_planning) return;
    _plannedStep = step;
    _plannedSpeed = speed;
    _nextLook = LONG_MAX;
    for (Ride& ride : _rides) {
        if (ride.arrival == 0) Plan(ride);
        _nextLook = std::min(_nextLook, ride.arrival);
    }
}

bool ConveyorBelt::Advance(Ride& ride, float step) {
    if (!(ride.t < speed)) return false;
    ride.t += step;
    // The points may move while the ingot rides: it follows where they are now.
    if (ride.ingot.id() != 0)
        if (GameObject* object = ride.ingot.get())
            object->setPosition(
                lerp(spawnPoint->position(), despawnPoint->position(), clamp01(ride.t / speed)));
    return true;
}

void ConveyorBelt::Plan(Ride& ride) {
    // A plan that would run longer, as with a belt that stands still, is made again when it runs out.
    constexpr int longest = 1 << 12;
    // Rides sent at a steady step all start from that step, and so all take the same frames.
    const int frames = _trip.count(ride.t, _plannedStep, _plannedSpeed, longest, ride.arrivalT,
                                   [this](float t) { return t < _plannedSpeed; });
    ride.arrival = ride.steppedTo + 1 + frames;
}

void ConveyorBelt::CatchUp(Ride& ride, long frameEnd) const {
    if (ride.arrival == 0) return;
    if (frameEnd == ride.arrival - 1)
        ride.t = ride.arrivalT;
    else
        for (long end = ride.steppedTo; end < frameEnd; ++end) ride.t += _plannedStep;
    ride.steppedTo = frameEnd;
    ride.arrival = 0;
}

void ConveyorBelt::Deliver(const Ride& ride) {
    _inTransit -= ride.value;
    Save();
    onDeposit.Raise(ride.value);
    if (GameObject* object = ride.ingot.get()) scene().Destroy(*object);
}

void ConveyorBelt::CutShort() {
    // Their gold is still counted in _inTransit and rides again as one ingot when the belt is back.
    for (const Ride& ride : _rides) {
        if (GameObject* object = ride.ingot.get()) scene().Destroy(*object);
        _stranded = saturatingAdd(_stranded, ride.value);
    }
    _rides.clear();
}

}  // namespace gf

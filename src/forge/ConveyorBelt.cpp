#include "forge/ConveyorBelt.h"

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
          SwipeDirection::Right, [] { return SD::Exists(std::string(SD::KEY_ABILITY) + "2"); },
          [] { onSwipe.Raise(); }) {
    Listen<&ConveyorBelt::OnIngot>(ForgeMasterChannels::onIngot);
}

void ConveyorBelt::OnEnable() {
    // Rides cut short while the belt was off took their ingots with them; their gold is still on the
    // belt and rides again as one ingot, as after a restart.
    if (_stranded > 0) StartRoutine(MoveIngot(std::exchange(_stranded, 0), false));
}

void ConveyorBelt::Start() {
    swipe.start(gameObject().GetComponent<BoxCollider>());
    _inTransit = SD::Load(SD::KEY_CONVEYOR, 0);
    _animator = gameObject().GetComponentInChildren<SpriteAnimator>();
    // The ingots that rode when the game ended are gone; their total rides again as one. It is already
    // counted in _inTransit.
    if (_inTransit > 0) StartRoutine(MoveIngot(_inTransit, false));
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
    StartRoutine(MoveIngot(value, isBlood));
}

void ConveyorBelt::Save() {
    SD::Save(SD::KEY_CONVEYOR, _inTransit);
}

Routine ConveyorBelt::MoveIngot(int value, bool isBlood) {
    // Without a template or an onlooker the ingot rides unseen, but its gold still arrives.
    const bool visible = ingotPrefab && world().application.presenting;
    ObjectHandle ingot;
    if (visible) {
        GameObject& made = scene().Instantiate(*ingotPrefab, spawnPoint->position(), Quat::identity());
        if (auto* look = made.GetComponent<GoldIngot>()) {
            look->Value = value;
            look->BloodIngot = isBlood;
        }
        ingot = ObjectHandle(&made);
    }
    bool arrived = false;
    ScopeExit endRide{[this, &ingot, &arrived, value] {
        if (GameObject* object = ingot.get()) scene().Destroy(*object);
        if (!arrived) _stranded = saturatingAdd(_stranded, value);
    }};

    float t = 0;
    while (t < speed) {
        t += Boost * Time::deltaTime();
        // The points may move while the ingot rides: it follows where they are now.
        if (GameObject* object = ingot.get())
            object->setPosition(lerp(spawnPoint->position(), despawnPoint->position(), clamp01(t / speed)));
        co_await WaitEndOfFrame{};
    }

    arrived = true;
    _inTransit -= value;
    Save();
    onDeposit.Raise(value);
}

}  // namespace gf

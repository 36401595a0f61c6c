/*
 * Keeps the gold waiting in each cart slot and unloads the front slot once per cycle. AddGoldAt
 * fills slots between cycles, while Update advances the clock, announces the deposit, shifts the
 * slots and places the body by the cycle's progress. Start must run before Update, which uses the
 * object and base height stored there.
 */
#include "mining/MinecartTrain.h"

#include <string>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace gf {

MinecartTrain::MinecartTrain()
    : swipe(
          SwipeDirection::Up, [] { return SD::Exists(SD::KEY_ABILITY[1]); }, [] { onSwipe.Raise(); }) {}

bool MinecartTrain::AddGoldAt(int index, int amount) {
    if (index < 0) return false;
    // The piles only show what the slots hold.
    if (goldPrefab && world().application.presenting) {
        GameObject& pile = scene().Instantiate(*goldPrefab, &gameObject());
        pile.setLocalPosition({0, -static_cast<float>(index) * cartPitch, 0});
    }
    // Slots skipped over start at 0: adding at index 4 to two slots makes five, with 2 and 3
    // empty.
    if (_occupiedSlots.size() <= static_cast<std::size_t>(index)) _occupiedSlots.resize(index + 1, 0);
    _occupiedSlots[index] += amount;
    onReceive.Raise(index, amount);
    return true;
}

void MinecartTrain::Start() {
    _t = &gameObject();
    _start = _t->position().y;
    swipe.start(gameObject().GetComponent<BoxCollider>());
}

void MinecartTrain::Update(float dt) {
    swipe.step(dt, Camera::main());

    _time += dt * swipe.speedFactor();
    if (_time >= speed) {
        // The excess carries over, so 1.05 at speed 1 leaves 0.05. One frame completes at most one
        // cycle.
        _time -= speed;
        // Listeners see the front slot still in place: the piles count on it when they move up.
        onDeposit.Raise(_occupiedSlots.empty() ? 0 : _occupiedSlots.front());
        if (!_occupiedSlots.empty()) _occupiedSlots.erase(_occupiedSlots.begin());
    }

    // After a long frame _time can still exceed speed, so the clamp stops the body at maxMovement.
    float risen = speed > 0 ? clamp01(_time / speed) : 1;
    Vec3 p = _t->position();
    p.y = _start + maxMovement * risen;
    _t->setPosition(p);
}

}  // namespace gf

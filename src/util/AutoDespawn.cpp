/*
 * Starts a timed routine at each hand-out that returns the object to the pool after `delay`
 * seconds.
 */
#include "util/AutoDespawn.h"

#include "engine/GameObject.h"
#include "util/Spawnery.h"

namespace gf {

void AutoDespawn::Start() {
    StartRoutine(GiveBack());
}

void AutoDespawn::OnSpawned() {
    StartRoutine(GiveBack());
}

Routine AutoDespawn::GiveBack() {
    co_await WaitSeconds{delay};
    Spawnery::Despawn(gameObject());
}

}  // namespace gf

#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "util/IPoolBait.h"

namespace gf {

// Gives its object back to the pool a while after each hand-out. The give-back dies with the object's
// deactivation, so an object returned early never gets a stale give-back later.
class AutoDespawn : public Component, public IPoolBait {
  public:
    float delay = 5.0f;

    // A newly made object gets no OnSpawned, so its first start counts as its first hand-out.
    void Start() override;
    void OnSpawned() override;
    void OnDespawned() override {}

  private:
    Routine GiveBack();
};

}  // namespace gf

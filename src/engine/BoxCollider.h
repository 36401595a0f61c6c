#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

// An axis-aligned box in the object's local space; touch areas are tested against it at depth 0.
class BoxCollider : public Component {
  public:
    Vec3 center;
    Vec3 size{1, 1, 0};

    // The point is in world space; the box ignores rotation, which the game never uses on colliders.
    bool Contains(Vec3 worldPoint) const;
};

}  // namespace gf

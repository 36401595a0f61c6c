/*
 * Tests a world point against the box in x and y only; edges count as inside, and negative sizes
 * act as positive.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace gf {

bool BoxCollider::Contains(Vec3 worldPoint) const {
    Vec3 c = gameObject().position() + center;
    float halfW = std::fabs(size.x) * 0.5f, halfH = std::fabs(size.y) * 0.5f;
    return worldPoint.x >= c.x - halfW && worldPoint.x <= c.x + halfW && worldPoint.y >= c.y - halfH &&
           worldPoint.y <= c.y + halfH;
}

}  // namespace gf

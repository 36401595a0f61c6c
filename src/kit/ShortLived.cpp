/*
 * Ages its object by frame time and destroys it at `seconds`.
 */
#include "kit/ShortLived.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace gf {

void ShortLived::Update(float dt) {
    _age += dt;
    if (_age >= seconds) scene().Destroy(gameObject());
}

}  // namespace gf

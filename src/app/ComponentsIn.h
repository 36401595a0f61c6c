#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace gf {

// Every component of the kind in the scene, hidden ones included, leaving out objects on their way out.
template <class T>
std::vector<T*> componentsIn(const Scene& scene) {
    std::vector<T*> found;
    for (GameObject* root : scene.roots())
        if (!root->destroyRequested()) root->GetComponentsInChildren(found);
    return found;
}

}  // namespace gf


#include "engine/World.h"
#include "engine/SceneManager.h"

namespace gf {

World::World() = default;

World::~World() {
    // The scene leaves its channels and the pool while they still exist, and as a scene of this world
    // whichever world its thread plays.
    Scope playing(*this);
    SceneManager::Unload();
    _slots.clear();
}

void World::forgetGame() {
    _slots.clear();
}

World& World::threadDefault() {
    static thread_local World own;
    return own;
}

}  // namespace gf

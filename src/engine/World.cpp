#include "engine/World.h"

#include "engine/SceneManager.h"

namespace gf {

World::World() = default;

World::~World() {
    // The scene leaves its channels and the pool while they still exist, and as a scene of this world
    // whichever world its thread plays.
    {
        Scope playing(*this);
        SceneManager::Unload();
        _slots.clear();
    }
    if (_current == this) _current = nullptr;
}

void World::forgetGame() {
    for (std::unique_ptr<SlotBase>& held : _slots)
        if (held && !held->lasting) held.reset();
}

// Made the thread's current world, so that later lookups take the short way.
World& World::threadDefault() {
    static thread_local World own;
    _current = &own;
    return own;
}

}  // namespace gf

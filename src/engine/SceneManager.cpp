/*
 * Keeps the scene builders by name and swaps the active scene for a newly built one. A load
 * requested during a step is stored and carried out by Step once the frame has returned; otherwise
 * LoadNow runs at once.
 */
#include "engine/SceneManager.h"

#include <utility>

#include "engine/Log.h"

namespace gf {

void SceneManager::Register(const std::string& name, Builder builder) {
    World::current().scenes.builders[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) {
    return World::current().scenes.builders.count(name) != 0;
}

void SceneManager::LoadScene(const std::string& name, std::function<void()> betweenScenes) {
    World::Scenes& scenes = World::current().scenes;
    if (scenes.stepping) {
        // The active scene is still executing on the call stack and cannot be deleted yet. A
        // second request in the same frame replaces the first.
        scenes.pending = name;
        scenes.pendingBetween = std::move(betweenScenes);
    } else {
        LoadNow(name, betweenScenes);
    }
}

void SceneManager::LoadNow(const std::string& name, const std::function<void()>& betweenScenes) {
    World& world = World::current();
    auto it = world.scenes.builders.find(name);
    // Checked before anything is unloaded, so an unknown name leaves the running scene in place.
    if (it == world.scenes.builders.end()) {
        Log::error("[SceneManager] No scene named '" + name + "'");
        return;
    }
    if (world.scenes.active && world.scenes.beforeReplace) world.scenes.beforeReplace();
    Unload();
    if (betweenScenes) betweenScenes();
    Scene* scene = new Scene(name, world);
    world.scenes.active = scene;
    // Holds the components back until the builder has returned, with active already pointing to
    // the new scene when they wake.
    Scene::Batch batch(*scene);
    it->second(*scene);
}

void SceneManager::Step(float dt) {
    World::Scenes& scenes = World::current().scenes;
    if (!scenes.active) return;
    scenes.stepping = true;
    try {
        scenes.active->Step(dt);
    } catch (...) {
        // The frame is abandoned; a load it asked for is dropped with it.
        scenes.stepping = false;
        scenes.pending.clear();
        scenes.pendingBetween = nullptr;
        throw;
    }
    scenes.stepping = false;
    if (!scenes.pending.empty()) {
        std::string name;
        name.swap(scenes.pending);
        const std::function<void()> between = std::exchange(scenes.pendingBetween, nullptr);
        LoadNow(name, between);
    }
}

void SceneManager::Unload() {
    World::Scenes& scenes = World::current().scenes;
    // Callbacks run by the teardown still see the old scene as active.
    delete scenes.active;
    scenes.active = nullptr;
}

}  // namespace gf

/*
 * Keeps scene builders by name and at most one active scene, which it owns and steps. A load asked
 * for during a step is parked and carried out once the step is over, because replacing the scene
 * at once would delete it while its own code is still running.
 */
#include "engine/SceneManager.h"

#include <map>
#include <utility>

#include "engine/Log.h"

namespace gf {

namespace {
std::map<std::string, SceneManager::Builder>& builders() {
    static std::map<std::string, SceneManager::Builder> registered;
    return registered;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    builders()[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) {
    return builders().count(name) != 0;
}

void SceneManager::LoadScene(const std::string& name, std::function<void()> betweenScenes) {
    if (_stepping) {
        // A second request in the same step overwrites the first.
        _pending = name;
        _pendingBetween = std::move(betweenScenes);
    } else {
        LoadNow(name, betweenScenes);
    }
}

void SceneManager::LoadNow(const std::string& name, const std::function<void()>& betweenScenes) {
    auto it = builders().find(name);
    // Checked before anything is torn down, so an unknown name leaves the active scene as it was.
    if (it == builders().end()) {
        Log::error("[SceneManager] No scene named '" + name + "'");
        return;
    }
    if (_active && beforeReplace) beforeReplace();
    Unload();
    if (betweenScenes) betweenScenes();
    _active = new Scene(name);
    // Closes on return, so Awake waits until the builder has finished the whole scene.
    Scene::Batch batch(*_active);
    it->second(*_active);
}

void SceneManager::Step(float dt) {
    if (!_active) return;
    _stepping = true;
    try {
        _active->Step(dt);
    } catch (...) {
        // The frame is abandoned; a load it asked for is dropped with it.
        _stepping = false;
        _pending.clear();
        _pendingBetween = nullptr;
        throw;
    }
    _stepping = false;
    if (!_pending.empty()) {
        std::string name;
        // Emptied before loading, so the next step does not load it again.
        name.swap(_pending);
        const std::function<void()> between = std::exchange(_pendingBetween, nullptr);
        LoadNow(name, between);
    }
}

void SceneManager::Unload() {
    delete _active;
    _active = nullptr;
}

}  // namespace gf

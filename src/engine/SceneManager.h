#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"

namespace gf {

// Scenes by name, and the one that runs, in the calling thread's world. Loading replaces the running
// scene at the end of the current frame: every old component is disabled before any new one comes to
// life, while the world (the channels, the pool, the boost state) lives on.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Queues the load; takes effect at the end of the frame being stepped, or at once between frames.
    // `betweenScenes` runs once the old scene is gone and before the new one is built, so nothing the
    // old scene does in its last frame or its teardown comes after it (a reset deletes the save there).
    static void LoadScene(const std::string& name, std::function<void()> betweenScenes = {});
    static void LoadNow(const std::string& name, const std::function<void()>& betweenScenes = {});
    static Scene* active() { return World::current().scenes.active; }
    // One frame of the active scene, then any load it asked for.
    static void Step(float dt);
    static void Unload();

    // Runs before a load replaces a running scene, while the old one is still whole (the app commits the
    // save there, so the new scene starts from what is on disk).
    static void setBeforeReplace(std::function<void()> hook) {
        World::current().scenes.beforeReplace = std::move(hook);
    }
};

}  // namespace gf

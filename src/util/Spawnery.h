#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace gf {

// One pool per game, keyed by template name: parked objects are handed out again before new ones are
// made. An object's template is found from its own name, so anyone holding it can give it back. The
// pool lives in the world, so it outlives scene reloads; objects parked in an old scene are dropped
// when they come up. The static faces use the calling thread's world.
class Spawnery : public Component {
  public:
    std::vector<TemplateRef> prefabPool;

    static GameObject* Spawn(const std::string& name, GameObject* parent = nullptr,
                             bool worldPositionStays = true);
    static GameObject* Spawn(const std::string& name, Vec3 position, GameObject* parent = nullptr,
                             bool worldPositionStays = true);
    static GameObject* Spawn(const std::string& name, Quat rotation, GameObject* parent = nullptr,
                             bool worldPositionStays = true);
    static GameObject* Spawn(const std::string& name, Vec3 position, Quat rotation,
                             GameObject* parent = nullptr, bool worldPositionStays = true);
    static void Despawn(GameObject& clone);
    // Accepts a template name or the name of a copy; null, with a warning, when no live template matches.
    static TemplateRef GetPrefab(const std::string& name);

    void Awake() override;

  private:
    struct Pool {
        // Weak, so that a template the scene has let go of no longer counts as one the pool can make.
        std::vector<std::weak_ptr<Template>> prefabs;
        // Parked objects per template identity, last parked on top.
        std::map<int, std::vector<ObjectHandle>> parked;
    };
    static Pool& pool();
};

}  // namespace gf

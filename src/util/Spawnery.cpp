/*
 * Hands out copies of named templates and takes them back for reuse. Awake fills the world's
 * template list; Spawn looks a name up through GetPrefab, then takes the last parked copy or
 * instantiates a new one; Despawn finds the template again from the copy's own name and parks the
 * copy. Parked lists are keyed by template id, and Spawn creates them, so it must have asked for a
 * template before Despawn can park a copy of it.
 */
#include "util/Spawnery.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "util/IPoolBait.h"

namespace gf {

namespace {
std::string withoutCloneSuffixes(std::string name) {
    static const std::string suffix = "(Clone)";
    // Searches again from where it erased, so stacked suffixes go too: "Ore(Clone)(Clone)" ends as
    // "Ore".
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
        name.erase(at, suffix.size());
    return name;
}

template <class Call>
void tellBaits(GameObject& object, Call call) {
    std::vector<IPoolBait*> baits;
    object.GetComponents(baits);
    for (IPoolBait* bait : baits) call(*bait);
}

void place(GameObject& object, Vec3 position, Quat rotation, GameObject* parent, bool worldPositionStays) {
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
    // Without a parent given, the object stays under whatever parent it already has.
    if (parent) object.SetParent(parent, worldPositionStays);
}
}  // namespace

Spawnery::Pool& Spawnery::pool() {
    return World::current().get<Pool>();
}

void Spawnery::Awake() {
    world().get<Pool>().prefabs.assign(prefabPool.begin(), prefabPool.end());
}

TemplateRef Spawnery::GetPrefab(const std::string& name) {
    std::string key = withoutCloneSuffixes(name);
    // The first live template with the name wins; expired entries are passed over.
    for (const auto& entry : pool().prefabs)
        if (TemplateRef prefab = entry.lock(); prefab && prefab->name == key) return prefab;
    Log::warning("[Spawnery] No prefab named '" + key + "'!");
    return nullptr;
}

GameObject* Spawnery::Spawn(const std::string& name, GameObject* parent, bool worldPositionStays) {
    return Spawn(name, Vec3{}, Quat::identity(), parent, worldPositionStays);
}

GameObject* Spawnery::Spawn(const std::string& name, Vec3 position, GameObject* parent,
                            bool worldPositionStays) {
    return Spawn(name, position, Quat::identity(), parent, worldPositionStays);
}

GameObject* Spawnery::Spawn(const std::string& name, Quat rotation, GameObject* parent,
                            bool worldPositionStays) {
    return Spawn(name, Vec3{}, rotation, parent, worldPositionStays);
}

GameObject* Spawnery::Spawn(const std::string& name, Vec3 position, Quat rotation, GameObject* parent,
                            bool worldPositionStays) {
    TemplateRef prefab = GetPrefab(name);
    if (!prefab) return nullptr;
    // The lookup makes an empty list on a template's first spawn, which Despawn later relies on.
    std::vector<ObjectHandle>& parked = pool().parked[prefab->id];
    if (!parked.empty()) {
        GameObject* reused = parked.back().get();
        parked.pop_back();
        // A handle whose object is gone is already off the list; this call then makes a new object
        // instead of trying the next handle.
        if (reused) {
            // Placed before it is switched on, and told last, so OnSpawned finds the object active
            // and in position.
            place(*reused, position, rotation, parent, worldPositionStays);
            reused->SetActive(true);
            tellBaits(*reused, [](IPoolBait& bait) { bait.OnSpawned(); });
            return reused;
        }
    }
    GameObject& made = Scene::current()->Instantiate(*prefab, position, rotation);
    place(made, position, rotation, parent, worldPositionStays);
    return &made;
}

void Spawnery::Despawn(GameObject& clone) {
    TemplateRef prefab = GetPrefab(clone.name());
    // The clone is left as it was, neither parked nor switched off.
    if (!prefab) {
        Log::warning("[Spawnery] No prefab found for clone '" + clone.name() + "'!");
        return;
    }
    auto& parked = pool().parked;
    auto found = parked.find(prefab->id);
    if (found == parked.end()) {
        Log::warning("[Spawnery] No pool with ID " + std::to_string(prefab->id) + " found!");
        return;
    }
    found->second.emplace_back(&clone);
    clone.SetActive(false);
    tellBaits(clone, [](IPoolBait& bait) { bait.OnDespawned(); });
}

}  // namespace gf

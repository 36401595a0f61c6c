#include "scene/MiningScene.h"

#include "engine/SceneManager.h"
#include "engine/TouchableItem.h"
#include "kit/UIButton.h"
#include "scene/SceneParts.h"

namespace gf {

GameObject& addSprite(Scene& scene, const std::string& name, GameObject* parent, Vec3 localPosition,
                      const std::string& spriteName, int sortingOrder) {
    GameObject& object = scene.CreateObject(name, parent);
    object.setLocalPosition(localPosition);
    auto& sprite = object.AddComponent<Sprite>();
    sprite.spriteName = spriteName;
    sprite.sortingOrder = sortingOrder;
    return object;
}

GameObject& uiSprite(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                     const std::string& sprite, int order) {
    GameObject& object = addSprite(scene, name, &parent, at, sprite, order);
    object.setLayer(1);
    return object;
}

GameObject& uiButton(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                     const std::string& sprite, Vec2 size, std::function<void()> onClick, int order,
                     int priority) {
    GameObject& object = uiSprite(scene, name, parent, at, sprite, order);
    auto& touch = object.AddComponent<TouchableItem>();
    touch.size = size;
    touch.priority = priority;
    object.AddComponent<UIButton>().onClick.push_back(std::move(onClick));
    return object;
}

void buildMiningScene(Scene& scene) {
    Scene::Batch batch(scene);
    SceneWiring wiring;
    wiring.floatingText = makeFloatingTextTemplate();
    buildCameras(scene, wiring);
    buildBackdrop(scene);
    buildManagers(scene, wiring);
    buildTrain(scene, wiring);
    buildForge(scene, wiring);
    buildMineRows(scene, wiring);
    buildHud(scene, wiring);
    buildBoosts(scene);
    buildShop(scene, wiring);
    buildDialogs(scene, wiring);
    linkCameraGestures(wiring);
}

void registerMiningScene() {
    SceneManager::Register(miningSceneName, buildMiningScene);
}

}  // namespace gf

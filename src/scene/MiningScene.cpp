#include "scene/MiningScene.h"

#include "engine/SceneManager.h"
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

void buildMiningScene(Scene& scene) {
    Scene::Batch batch(scene);
    SceneWiring wiring;
    wiring.floatingText = makeFloatingTextTemplate();
    buildCameras(scene, wiring);
    buildBackdrop(scene);
    buildManagers(scene);
    buildTrain(scene, wiring);
    buildForge(scene, wiring);
    buildMineRows(scene, wiring);
    buildHud(scene, wiring);
    buildDialogs(scene, wiring);
    linkCameraGestures(wiring);
}

void registerMiningScene() {
    SceneManager::Register(miningSceneName, buildMiningScene);
}

}  // namespace gf

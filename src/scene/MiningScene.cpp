/*
 * Assembles the whole scene by calling the part builders in dependency order, and holds the sprite
 * and button helpers those parts share. Each builder returns references that later ones take as
 * arguments, and the last step gathers them into one MiningControls. Registration wraps this build
 * in a callback, so a rebuilt scene yields a fresh set of controls.
 */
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
    // addSprite sets no layer, so the interface layer is given here, whatever the parent's is.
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
    // onClick is a list, so further handlers can be added to the button later.
    object.AddComponent<UIButton>().onClick.push_back(std::move(onClick));
    return object;
}

MiningControls buildMiningScene(Scene& scene) {
    // Lives until the function returns, so the entire build happens within its scope.
    Scene::Batch batch(scene);
    const TemplateRef floatingText = makeFloatingTextTemplate();
    const Cameras cameras = buildCameras(scene);
    buildBackdrop(scene);
    const Managers managers = buildManagers(scene);
    MinecartTrain& train = buildTrain(scene);
    const ForgeWorks forge = buildForge(scene, cameras.world, managers.cards, floatingText);
    std::vector<GameObject*> buyMarkers = buildMineRows(scene, managers.cards, train, floatingText);
    const HudControls hud = buildHud(scene);
    BoostControls boosts = buildBoosts(scene, managers.object, hud.root);
    ShopControls shop = buildShop(scene, managers.object, boosts.board);
    Dialogs dialogs = buildDialogs(scene, cameras, managers, hud.root, forge, boosts, shop.windows);
    // Needs the buy markers before the return statement moves them out.
    buildTapAnswers(hud.root, forge, train, buyMarkers);
    linkCameraGestures(cameras.world, train, forge.belt);
    // The values follow the member order of MiningControls, where several neighbours are plain
    // GameObject references: swapping two would still compile. Parts that own vectors are moved
    // and must not be used afterwards.
    return {hud,          train,        forge.belt,     forge.forge,     forge.coffer,
            forge.master, forge.upgradeMarker, std::move(buyMarkers), boosts,
            std::move(shop), dialogs.buy, std::move(dialogs.upgrade), dialogs.idle,
            dialogs.menu, managers.reset};
}

void registerMiningScene(std::function<void(const MiningControls&)> built) {
    SceneManager::Register(miningSceneName, [built = std::move(built)](Scene& scene) {
        // The controls last only for this call, so a callback that needs them later must copy
        // them. Their references belong to this build and must be replaced after the next one.
        const MiningControls controls = buildMiningScene(scene);
        // The default argument is an empty function, and calling one would throw.
        if (built) built(controls);
    });
}

}  // namespace gf

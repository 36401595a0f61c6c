#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/SpriteAnimator.h"
#include "engine/TouchableItem.h"
#include "forge/CofferDeposit.h"
#include "forge/ConveyorBelt.h"
#include "forge/Forge.h"
#include "forge/ForgeMaster.h"
#include "forge/GoldIngot.h"
#include "scene/ClipBook.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

namespace {
SpriteAnimator& addAnimator(GameObject& object, std::shared_ptr<const ClipLibrary> clips,
                            const std::string& first) {
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.library = std::move(clips);
    animator.defaultClip = first;
    return animator;
}

GameObject& point(Scene& scene, const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& object = scene.CreateObject(name, parent);
    object.setLocalPosition(at);
    return object;
}

TemplateRef ingotTemplate() {
    return Template::make("GoldIngot", [](GameObject& root) {
        Scene& scene = root.scene();
        auto& ingot = root.AddComponent<GoldIngot>();
        // The extra pictures stack more bars on the first, so a rich ingot reads as a heap.
        ingot.sprite1 = &addSprite(scene, "Bar", &root, {0, 0, 0}, "goldIngot", Layer::ingots);
        ingot.sprite2 = &addSprite(scene, "Bar 2", &root, {-0.2f, 0.25f, 0}, "goldIngot", Layer::ingots + 1);
        ingot.sprite3 = &addSprite(scene, "Bar 3", &root, {0.2f, 0.25f, 0}, "goldIngot", Layer::ingots + 1);
        for (GameObject* bar : {ingot.sprite1, ingot.sprite2, ingot.sprite3})
            ingot.sprites.push_back(bar->GetComponent<Sprite>());
    });
}
}  // namespace

void buildForge(Scene& scene, SceneWiring& wiring) {
    using namespace SceneLayout;
    GameObject& surface = scene.CreateObject("Surface Works");

    GameObject& forgeBuilding =
        addSprite(scene, "Forge", &surface, {forgeX, ground, 0}, "ForgeOff_0", Layer::buildings);
    auto& forgeAnimator = addAnimator(forgeBuilding, ClipBook::forge(), "ForgeOff");

    GameObject& beltObject =
        addSprite(scene, "Conveyor Belt", &surface, {beltLeft, beltY, 0}, "Belt_0", Layer::buildings);
    addAnimator(beltObject, ClipBook::belt(), "Belt");
    auto& beltArea = beltObject.AddComponent<BoxCollider>();
    beltArea.center = {2.25f, 0.3f, 0};
    beltArea.size = {5.0f, 1.6f, 0};
    auto& belt = beltObject.AddComponent<ConveyorBelt>();
    belt.speed = 5.0f;
    belt.defaultFPS = 7.0f;
    belt.camera = wiring.worldCamera;
    belt.spawnPoint = &point(scene, "Ingot Spawn", &surface, {ingotStartX, ingotY, 0});
    belt.despawnPoint = &point(scene, "Ingot Despawn", &surface, {ingotEndX, ingotY, 0});
    belt.ingotPrefab = ingotTemplate();
    wiring.belt = &belt;

    GameObject& masterObject = scene.CreateObject("Forge Master", &surface);
    masterObject.setLocalPosition({masterX, ground, 0});
    GameObject& body =
        addSprite(scene, "Body", &masterObject, {0, 0, 0}, "FMDefaultOff_0", Layer::buildings + 1);
    addAnimator(body, ClipBook::forgeMaster(), "FMDefaultOff");
    auto& master = masterObject.AddComponent<ForgeMaster>();
    master.forgeAnimator = &forgeAnimator;
    master.belt = &belt;
    master.defaultFPS = ClipBook::forgeMasterFps;
    auto& touch = masterObject.AddComponent<TouchableItem>();
    touch.size = {1.5f, 1.5f};
    masterObject.AddComponent<BoxCollider>().center = {0, 0.75f, 0};
    masterObject.GetComponent<BoxCollider>()->size = {1.5f, 1.5f, 0};
    touch.AddClickHandler(&master, [&master] { master.PurchaseUpgrade(); });

    addSprite(scene, "Coffer", &surface, {cofferX, ground, 0}, "coffer", Layer::buildings + 2);

    auto& forgeEffects = surface.AddComponent<Forge>();
    forgeEffects.gainStart = &point(scene, "Gain Start", &surface, {forgeX + 0.2f, ground + 0.9f, 0});
    forgeEffects.gainEnd = &point(scene, "Gain End", &surface, {forgeX + 0.2f, ground + 1.9f, 0});
    forgeEffects.lossStart = &point(scene, "Loss Start", &surface, {masterX + 0.3f, ground + 1.7f, 0});
    forgeEffects.lossEnd = &point(scene, "Loss End", &surface, {masterX + 0.9f, ground + 2.8f, 0});
    forgeEffects.textPrefab = wiring.floatingText;

    auto& cofferEffect = scene.CreateObject("Coffer Deposit", &surface).AddComponent<CofferDeposit>();
    cofferEffect.start = &point(scene, "Coffer Text Start", &surface, {cofferX, ground + 1.6f, 0});
    cofferEffect.end = &point(scene, "Coffer Text End", &surface, {cofferX, ground + 2.8f, 0});
    cofferEffect.textPrefab = wiring.floatingText;
}

}  // namespace gf

#include "cards/CardManager.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/SpriteAnimator.h"
#include "engine/TouchableItem.h"
#include "forge/CofferDeposit.h"
#include "forge/ConveyorBelt.h"
#include "forge/Forge.h"
#include "forge/ForgeMaster.h"
#include "forge/ForgeOutlook.h"
#include "forge/ForgeUpgradeMarker.h"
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
        // A richer ingot is a heap: a second bar beside the first on the belt, then a third resting on
        // both, so no bar ever floats whichever pictures are shown. The heap grows backwards, against
        // the travel, so it leaves the forge clear of the master and drops whole into the coffer.
        constexpr float bar = 8.0f / 16, layer = 4.0f / 16;
        ingot.sprite1 = &addSprite(scene, "Bar", &root, {0, 0, 0}, "goldIngot", Layer::ingots + 1);
        ingot.sprite2 = &addSprite(scene, "Bar 2", &root, {-bar, 0, 0}, "goldIngot", Layer::ingots);
        ingot.sprite3 =
            &addSprite(scene, "Bar 3", &root, {-bar / 2, layer, 0}, "goldIngot", Layer::ingots + 2);
        for (GameObject* bar : {ingot.sprite1.get(), ingot.sprite2.get(), ingot.sprite3.get()})
            ingot.sprites.push_back(bar->GetComponent<Sprite>());
    });
}
}  // namespace

ForgeWorks buildForge(Scene& scene, Camera& worldCamera, CardManager& cards,
                      const TemplateRef& floatingText) {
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
    belt.camera = &worldCamera;
    // The belt is some 320 pixels long on screen at the widest view: a quick stroke along most of it
    // counts (at closer zooms it only gets longer on screen).
    belt.swipe.minSwipeDistance = 180;
    // The ability's swipes come now and then: every few seconds they would treble the forge's pace.
    belt.swipe.minRandomSwipe = 30;
    belt.swipe.maxRandomSwipe = 60;
    belt.spawnPoint = &point(scene, "Ingot Spawn", &surface, {ingotStartX, ingotY, 0});
    belt.despawnPoint = &point(scene, "Ingot Despawn", &surface, {ingotEndX, ingotY, 0});
    belt.ingotPrefab = ingotTemplate();

    GameObject& masterObject = scene.CreateObject("Forge Master", &surface);
    masterObject.setLocalPosition({masterX, ground, 0});
    GameObject& body =
        addSprite(scene, "Body", &masterObject, {0, 0, 0}, "FMDefaultOff_0", Layer::buildings + 1);
    addAnimator(body, ClipBook::forgeMaster(), "FMDefaultOff");
    auto& master = masterObject.AddComponent<ForgeMaster>();
    master.forgeAnimator = &forgeAnimator;
    master.belt = &belt;
    master.defaultFPS = ClipBook::forgeMasterFps;
    // An ingot of level L is worth L (1 + L / 400) gold: a level costs 400 ingots, which a busy master
    // hammers in 200 s, so the first level comes within minutes and every level adds at least a gold an
    // ingot. The dwarves of a full mine just outpace the top level.
    master.speed = 0.5f;
    master.startValue = 400;
    master.incrementValue = 1;
    master.multiplier = 0.005f;
    master.maxLevel = 390;
    cards.rules.forgeLevels = master.maxLevel - 1;
    auto& touch = masterObject.AddComponent<TouchableItem>();
    touch.size = {1.5f, 1.5f};
    masterObject.AddComponent<BoxCollider>().center = {0, 0.75f, 0};
    masterObject.GetComponent<BoxCollider>()->size = {1.5f, 1.5f, 0};
    touch.AddClickHandler(&master, [&master] { master.PurchaseUpgrade(); });
    // Beside the level caption over his head.
    auto& upgradeMarker = masterObject.AddComponent<ForgeUpgradeMarker>();
    upgradeMarker.master = &master;
    GameObject& marker =
        addSprite(scene, "Upgrade Marker", &masterObject, {1.4f, 1.35f, 0}, "upgradeArrow", Layer::texts);
    upgradeMarker.marker = &marker;
    auto& outlook = masterObject.AddComponent<ForgeOutlook>();
    outlook.master = &master;
    // Over the forge, in the sky, while gold piles up in it faster than he hammers it.
    TextLabel& behind = addLabel(scene, "Behind Sign", &surface, {forgeX + 1.2f, ground + 2.45f, 0},
                                 Palette::goldText, 24, TextAnchor::Center, Layer::texts);
    behind.text = "THE FORGE CAN'T KEEP UP";
    behind.pixelScale = 0.5f;
    outlook.behindSign = &behind.gameObject();

    GameObject& coffer =
        addSprite(scene, "Coffer", &surface, {cofferX, ground, 0}, "coffer", Layer::buildings + 2);

    auto& forgeEffects = surface.AddComponent<Forge>();
    // Each flow of gold has a lane of its own, clear of the master's level and of each other: the
    // train's gold rises over the forge's chimney side, the ingots' cost over the start of the belt.
    forgeEffects.gainStart = &point(scene, "Gain Start", &surface, {forgeX - 0.3f, ground + 0.9f, 0});
    forgeEffects.gainEnd = &point(scene, "Gain End", &surface, {forgeX - 0.3f, ground + 2.1f, 0});
    forgeEffects.lossStart = &point(scene, "Loss Start", &surface, {ingotStartX + 0.7f, ground + 0.95f, 0});
    forgeEffects.lossEnd = &point(scene, "Loss End", &surface, {ingotStartX + 0.85f, ground + 2.1f, 0});
    forgeEffects.textPrefab = floatingText;

    auto& cofferEffect = scene.CreateObject("Coffer Deposit", &surface).AddComponent<CofferDeposit>();
    cofferEffect.start = &point(scene, "Coffer Text Start", &surface, {cofferX, ground + 1.6f, 0});
    cofferEffect.end = &point(scene, "Coffer Text End", &surface, {cofferX, ground + 2.8f, 0});
    cofferEffect.textPrefab = floatingText;
    return {belt, masterObject, marker, outlook, forgeBuilding, coffer};
}

}  // namespace gf

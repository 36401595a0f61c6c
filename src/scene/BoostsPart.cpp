#include <functional>

#include "ads/AdManager.h"
#include "ads/BoostButton.h"
#include "ads/BoostTimes.h"
#include "ads/ModifierDisplay.h"
#include "engine/Application.h"
#include "engine/Sprite.h"
#include "engine/TouchableItem.h"
#include "forge/MiningSpecial.h"
#include "forge/SpecialBar.h"
#include "forge/SpecialButton.h"
#include "kit/UIButton.h"
#include "mining/IdleManager.h"
#include "scene/HudLayout.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

namespace {
// HUD buttons rank below an open window's touch blocker, which is enabled later and so wins the tie.
GameObject& hudButton(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                      const std::string& sprite, Vec2 size, std::function<void()> onClick) {
    return uiButton(scene, name, parent, at, sprite, size, std::move(onClick), Ui::front, 0);
}

struct SpecialBoard {
    GameObject& board;
    GameObject& button;
    GameObject& lit;
    GameObject& bell;
    GameObject* developerBoost;
};

// The board along the bottom of the screen: the special bar with its button, and the bell.
SpecialBoard buildSpecialBoard(Scene& scene, GameObject& hud, MiningSpecial& special) {
    using namespace SceneLayout;
    using namespace HudLayout;
    GameObject& board = scene.CreateObject("Boost Board", &hud);
    board.setLayer(1);
    // The planks take the touches beside the controls, so that they do not reach the mine below.
    GameObject& planks =
        uiSprite(scene, "Board", board, {worldLeft, -viewHalfHeight, 0}, "hudBarBottom", Ui::back);
    auto& planksTouch = planks.AddComponent<TouchableItem>();
    planksTouch.size = {18, 3.75f};  // centred on the board's corner: its upper half covers the board
    planksTouch.priority = -1;

    TextLabel& caption = addLabel(scene, "Special Caption", &board, {specialBarX, -6.2f, 0},
                                  Palette::goldText, 12, TextAnchor::Center, Ui::front);
    caption.text = "SPECIAL";
    caption.pixelScale = 0.75f;
    GameObject& bar =
        uiSprite(scene, "Special Bar", board, {specialBarX, -6.85f, 0}, "specialBarFrame", Ui::front);
    GameObject& fill = uiSprite(scene, "Fill", bar, {0, 0, 0}, "", Ui::front + 1);
    auto& fillSprite = fill.AddComponent<ClippedSprite>();
    fillSprite.spriteName = "specialBarFill";
    fillSprite.sortingOrder = Ui::front + 1;
    fillSprite.clipRight = 0;
    fill.AddComponent<SpecialBar>();

    GameObject& button = hudButton(scene, "Special Button", board, {specialButtonX, boardY, 0}, "specialOff",
                                   {1.1f, 1.1f}, [&special] { special.SpecialClicked(); });
    GameObject& lit = uiSprite(scene, "Lit", button, {0, 0, 0}, "specialOn", Ui::front + 1);
    auto& look = button.AddComponent<SpecialButton>();
    look.spriteOn = &lit;

    GameObject& bell = hudButton(scene, "Bell", board, {bellX, boardY, 0}, "bell", {1.1f, 1.1f},
              [&special] { special.BellTap(); });

    // Developer mode only: a player must never set off an hour's boost by accident.
    GameObject* developerBoost = nullptr;
    if (Application::current().isEditor)
        developerBoost = &hudButton(scene, "Developer Boost", board, {developerBoostX, boardY, 0}, "devBoost",
                                    {0.8f, 0.8f}, [&special] { special.HaxBooster(); });
    return {board, button, lit, bell, developerBoost};
}
// How strong the boosts in force are, in the read-out strip, and the boost ad's button on the top bar.
struct AdBoost {
    GameObject& readout;
    GameObject& button;
    GameObject& lit;
    TextLabel& times;
};

AdBoost buildAdBoost(Scene& scene, GameObject& hud) {
    using namespace HudLayout;
    GameObject& readout = scene.CreateObject("Boost Readout", &hud);
    readout.setLayer(1);
    readout.setLocalPosition({boostCellX, readoutY, 0});
    TextLabel& caption = addLabel(scene, "Caption", &readout, {0, captionY - readoutY, 0}, Palette::paleText,
                                  10, TextAnchor::Left, Ui::front);
    caption.text = "BOOST +%";
    caption.pixelScale = 0.5f;
    addGlyphText(scene, readout, SpecialTextSize::Small, SpecialTextAlignment::Left, 5, Ui::front);
    readout.AddComponent<ModifierDisplay>();

    auto& times = readout.AddComponent<BoostTimes>();
    times.plate = &uiSprite(scene, "Times Plate", hud, boostPlate, "boostPlate", Ui::front);
    times.label = &addLabel(scene, "Times", times.plate, {-0.15f, -0.35f, 0}, Palette::goldText, 40,
                            TextAnchor::Right, Ui::front + 1);
    times.label->pixelScale = 0.5f;

    GameObject& button = hudButton(scene, "Boost Button", hud, adButton, "adOff", {2.0f, 1.0f}, {});
    auto& boost = button.AddComponent<BoostButton>();
    GameObject& lit = uiSprite(scene, "Lit", button, {0, 0, 0}, "adOn", Ui::front + 1);
    boost.spriteOn = &lit;
    button.GetComponent<UIButton>()->onClick = {[&boost] { boost.ShowAd(); }};
    return {readout, button, lit, *times.label};
}
}  // namespace

BoostControls buildBoosts(Scene& scene, GameObject& managers, GameObject& hud) {
    auto& special = scene.CreateObject("Mining Special", &managers).AddComponent<MiningSpecial>();
    auto& ads = scene.CreateObject("Ad Manager", &managers).AddComponent<AdManager>();
    ads.androidGameID = "goldforge-android";
    ads.iosGameID = "goldforge-desktop";
    // Two minutes, as the boost ad promises; the component's own default is one.
    ads.boostSeconds = 120;
    scene.CreateObject("Idle Manager", &managers).AddComponent<IdleManager>();

    const SpecialBoard board = buildSpecialBoard(scene, hud, special);
    const AdBoost ad = buildAdBoost(scene, hud);
    return {special, board.board, board.button, board.lit, board.bell, board.developerBoost, ad.readout, ad.button, ad.lit, ad.times};
}

}  // namespace gf

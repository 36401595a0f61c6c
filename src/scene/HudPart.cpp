#include "engine/Application.h"
#include "engine/SpriteAnimator.h"
#include "mining/MinecartTrain.h"
#include "scene/ClipBook.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"
#include "ui/ForgeGPS.h"
#include "ui/ForgeMasterDisplay.h"
#include "ui/ForgeMasterLevelDisplay.h"
#include "ui/GoldDisplay.h"
#include "ui/RowGoldPerSecond.h"
#include "ui/RowReadoutReveal.h"
#include "ui/SpecialText.h"
#include "ui/TextTester.h"

namespace gf {

namespace {
// Glyph advances in world units: the glyph art's visible width, 16 art pixels to the unit.
constexpr float unit = 1.0f / 16.0f;
}  // namespace

SpecialText& addGlyphText(Scene& scene, GameObject& object, SpecialTextSize size,
                          SpecialTextAlignment alignment, int positions, int sortingOrder) {
    auto& text = object.AddComponent<SpecialText>();
    text.size = size;
    text.alignment = alignment;
    text.defaultOffset = 6 * unit;
    text.defaultLargeOffset = 9 * unit;
    text.offsets = {{'.', 4 * unit}, {'-', 5 * unit}};
    text.largeOffsets = {{'.', 5 * unit}, {'-', 7 * unit}};
    for (int i = 0; i < positions; ++i) {
        GameObject& glyph =
            addSprite(scene, "Glyph " + std::to_string(i), &object, {0, 0, 0}, "", sortingOrder);
        glyph.setLayer(object.layer());
        auto& animator = glyph.AddComponent<SpriteAnimator>();
        animator.library = ClipBook::glyphs();
        animator.defaultClip = "X";
        text.sprites.push_back(&animator);
    }
    return text;
}

TextLabel& addLabel(Scene& scene, const std::string& name, GameObject* parent, Vec3 at, Color color,
                    int maxChars, TextAnchor anchor, int sortingOrder) {
    GameObject& object = scene.CreateObject(name, parent);
    if (parent) object.setLayer(parent->layer());
    object.setLocalPosition(at);
    auto& label = object.AddComponent<TextLabel>();
    label.color = color;
    label.maxChars = maxChars;
    label.anchor = anchor;
    label.sortingOrder = sortingOrder;
    return label;
}

void buildHud(Scene& scene, SceneWiring& wiring) {
    using namespace SceneLayout;
    GameObject& hud = scene.CreateObject("HUD");
    hud.setLayer(1);
    addSprite(scene, "Bar", &hud, {worldLeft, viewHalfHeight, 0}, "hudBar", Ui::back).setLayer(1);
    addSprite(scene, "Coin", &hud, {-3.7f, 6.8f, 0}, "coin", Ui::front).setLayer(1);

    GameObject& gold = scene.CreateObject("Gold Counter", &hud);
    gold.setLayer(1);
    gold.setLocalPosition({-3.35f, 6.4f, 0});
    addGlyphText(scene, gold, SpecialTextSize::Large, SpecialTextAlignment::Left, 9, Ui::front);
    gold.AddComponent<GoldDisplay>();

    addLabel(scene, "Forge Rate", &hud, {0, 5.55f, 0}, Palette::goldText, 24, TextAnchor::Center, Ui::front)
        .gameObject()
        .AddComponent<ForgeGPS>();

    // The forge's own counter and level stand in the world, over the forge and its master.
    GameObject& forgeGold = scene.CreateObject("Forge Counter");
    forgeGold.setLocalPosition({forgeX - 0.75f, ground + 2.2f, 0});
    addGlyphText(scene, forgeGold, SpecialTextSize::Small, SpecialTextAlignment::Left, 7, Layer::texts);
    forgeGold.AddComponent<ForgeMasterDisplay>();

    TextLabel& level = addLabel(scene, "Forge Level", nullptr, {masterX, ground + 1.65f, 0},
                                Palette::goldText, 9, TextAnchor::Center, Layer::texts);
    level.pixelScale = 0.75f;
    level.gameObject().AddComponent<ForgeMasterLevelDisplay>();

    GameObject& rowRates = scene.CreateObject("Row Rates");
    auto& reveal = rowRates.AddComponent<RowReadoutReveal>();
    reveal.minesPerRow = minesPerRow;
    for (int row = 0; row < rows; ++row) {
        TextLabel& label = addLabel(scene, "Row Rate " + std::to_string(row), &rowRates,
                                    {trainReach + 0.7f, rowFloor(row) + 1.2f, 0}, Palette::goldText, 8,
                                    TextAnchor::Left, Layer::texts);
        label.pixelScale = 0.75f;
        label.gameObject().AddComponent<RowGoldPerSecond>().trainIndex = trainSlotForRow(row);
        reveal.readouts.push_back(&label.gameObject());
    }
    // The developer's glyph check: type into `test` to see any string in the big glyphs.
    if (Application::isEditor) {
        GameObject& tester = scene.CreateObject("Text Tester", &hud);
        tester.setLayer(1);
        tester.setLocalPosition({-3.9f, -5.2f, 0});
        auto& text =
            addGlyphText(scene, tester, SpecialTextSize::Large, SpecialTextAlignment::Left, 14, Ui::front);
        auto& check = tester.AddComponent<TextTester>();
        check.test = "0123456789.-KM";
        check.text = &text;
    }
    (void)wiring;
}

}  // namespace gf

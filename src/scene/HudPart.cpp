#include "engine/Application.h"
#include "engine/SpriteAnimator.h"
#include "kit/SpecialText.h"
#include "mining/MinecartTrain.h"
#include "scene/ClipBook.h"
#include "scene/HudLayout.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"
#include "ui/ForgeGPS.h"
#include "ui/ForgeMasterDisplay.h"
#include "ui/ForgeMasterLevelDisplay.h"
#include "ui/GoldDisplay.h"
#include "ui/IncomeRate.h"
#include "ui/RowGoldPerSecond.h"
#include "ui/RowReadoutReveal.h"
#include "ui/ShortNotice.h"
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
        animator.defaultClip = 'X';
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

namespace {
TextLabel& caption(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                   const std::string& text) {
    TextLabel& label = addLabel(scene, name, &parent, at, Palette::paleText, 24, TextAnchor::Left, Ui::front);
    label.text = text;
    label.pixelScale = 0.5f;
    return label;
}

// The read-outs under the bar, on a backing of their own so they never sit on the sky or the dwarves,
// each under a caption that says what it counts.
ForgeGPS& buildReadoutStrip(Scene& scene, GameObject& hud) {
    using namespace HudLayout;
    addSprite(scene, "Readout Strip", &hud, {left, barBottom, 0}, "hudStrip", Ui::back - 1).setLayer(1);

    caption(scene, "Forge Caption", hud, {forgeCellX, captionY, 0}, "IN THE FORGE");
    GameObject& forgeGold = scene.CreateObject("Forge Counter", &hud);
    forgeGold.setLayer(1);
    forgeGold.setLocalPosition({forgeCellX, readoutY, 0});
    addGlyphText(scene, forgeGold, SpecialTextSize::Small, SpecialTextAlignment::Left, 8, Ui::front);
    forgeGold.AddComponent<ForgeMasterDisplay>();

    caption(scene, "Rate Caption", hud, {ratesCellX, captionY, 0}, "FORGE RATE");
    // Two lines, in over out; the first stands one line above the read-outs' foot.
    TextLabel& rates = addLabel(scene, "Forge Rate", &hud, {ratesCellX, readoutY, 0}, Palette::goldText, 32,
                                TextAnchor::Left, Ui::front);
    rates.pixelScale = 0.5f;
    rates.gameObject().setLocalPosition({ratesCellX, readoutY + rates.lineHeight(), 0});
    auto& gps = rates.gameObject().AddComponent<ForgeGPS>();
    gps.updateInterval = 10;
    // The train unloads a cart every few seconds: over one interval the rates would jump about.
    gps.smoothing = 3;
    return gps;
}

// Over every window, since a refused tap may come from any of them.
GameObject& buildShortNotice(Scene& scene, GameObject& hud) {
    constexpr int overWindows = 400;
    GameObject& plate = uiSprite(scene, "Short Notice", hud, {0, -4.6f, 0}, "noticePlate", overWindows);
    TextLabel& text = addLabel(scene, "Line", &plate, {0, -0.15f, 0}, Palette::goldText, 40,
                               TextAnchor::Center, overWindows + 1);
    text.pixelScale = 0.75f;
    auto& notice = hud.AddComponent<ShortNotice>();
    notice.notice = &plate;
    notice.line = &text;
    return plate;
}
}  // namespace

HudControls buildHud(Scene& scene) {
    using namespace SceneLayout;
    GameObject& hud = scene.CreateObject("HUD");
    hud.setLayer(1);
    addSprite(scene, "Bar", &hud, {HudLayout::left, HudLayout::top, 0}, "hudBar", Ui::back).setLayer(1);
    addSprite(scene, "Coin", &hud, HudLayout::coin, "coin", Ui::front).setLayer(1);

    GameObject& gold = scene.CreateObject("Gold Counter", &hud);
    gold.setLayer(1);
    gold.setLocalPosition(HudLayout::goldCounter);
    addGlyphText(scene, gold, SpecialTextSize::Large, SpecialTextAlignment::Left, 9, Ui::front);
    gold.AddComponent<GoldDisplay>();

    TextLabel& income = addLabel(scene, "Income", &hud, HudLayout::income, Palette::goldText, 12,
                                 TextAnchor::Left, Ui::front);
    income.pixelScale = 0.5f;
    income.gameObject().AddComponent<IncomeRate>();

    ForgeGPS& forgeRates = buildReadoutStrip(scene, hud);
    GameObject& shortNotice = buildShortNotice(scene, hud);

    // The master's level stands over him in the world, where a tap upgrades him.
    TextLabel& level = addLabel(scene, "Forge Level", nullptr, {masterX + 0.15f, ground + 1.65f, 0},
                                Palette::goldText, 9, TextAnchor::Center, Layer::texts);
    level.pixelScale = 0.75f;
    level.gameObject().AddComponent<ForgeMasterLevelDisplay>();

    // Each row's rate sits in the band of rock over its tunnel, clear of the dwarves and the prices.
    GameObject& rowRates = scene.CreateObject("Row Rates");
    auto& reveal = rowRates.AddComponent<RowReadoutReveal>();
    for (int row = 0; row < rows; ++row) {
        TextLabel& label = addLabel(scene, "Row Rate " + std::to_string(row), &rowRates,
                                    {trainReach + 0.7f, rowFloor(row) + 1.45f, 0}, Palette::goldText, 8,
                                    TextAnchor::Left, Layer::texts);
        label.pixelScale = 0.75f;
        auto& rate = label.gameObject().AddComponent<RowGoldPerSecond>();
        rate.trainIndex = trainSlotForRow(row);
        // A dwarf hands over a load every few seconds: over a short interval a steady crew would read
        // 1/S and 2/S by turns.
        rate.updateInterval = 12;
        reveal.readouts.push_back(&label.gameObject());
    }
    // The developer's glyph check: type into `test` to see any string in the big glyphs.
    if (Application::current().isEditor) {
        GameObject& tester = scene.CreateObject("Text Tester", &hud);
        tester.setLayer(1);
        tester.setLocalPosition({-3.9f, -5.2f, 0});
        auto& text =
            addGlyphText(scene, tester, SpecialTextSize::Large, SpecialTextAlignment::Left, 14, Ui::front);
        auto& check = tester.AddComponent<TextTester>();
        check.test = "0123456789.-KM";
        check.text = &text;
    }
    return {hud, gold, income, forgeRates, level, shortNotice};
}

}  // namespace gf

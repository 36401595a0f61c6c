#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ads/IdleRewardDialogue.h"
#include "app/WindowedGameTest.h"
#include "core/Channels.h"
#include "engine/BoxCollider.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteLibrary.h"
#include "mining/BuyDorfDialogue.h"
#include "scene/DwarfRoster.h"
#include "shop/BuyForgeMasterDialogue.h"
#include "ui/ForgeGPS.h"
#include "ui/StatisticsMenu.h"
#include "ui/StretchyWindow.h"
#include "util/RT.h"

namespace gf {
namespace {

// A box on the interface's plane, in its camera's units, y up.
struct Box {
    float left, bottom, right, top;
    bool overlaps(const Box& o) const {
        return left < o.right - slack && o.left < right - slack && bottom < o.top - slack &&
               o.bottom < top - slack;
    }
    bool inside(const Box& o, Vec2 margin = {}) const {
        return left >= o.left + margin.x - slack && right <= o.right - margin.x + slack &&
               bottom >= o.bottom + margin.y - slack && top <= o.top - margin.y + slack;
    }
    Box grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
    // A quarter of an art pixel: edges that meet are not a collision.
    static constexpr float slack = 1.0f / 64;
    // A text on a picture keeps clear of its outline: two art pixels at the sides, where the
    // outlines are rounded, one above and below.
    static constexpr Vec2 rim{2.0f / 16, 1.0f / 16};
};

struct Shown {
    std::string what;  // the object's path and its text
    Box box;
    const GameObject* object;
};

std::string pathOf(const GameObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

std::optional<Box> pictureBox(const Sprite& sprite) {
    const Image* image = SpriteLibrary::find(sprite.spriteName);
    if (!image) return std::nullopt;
    const Vec3 at = sprite.gameObject().position();
    constexpr float unit = 1.0f / SpriteLibrary::pixelsPerUnit;
    float left = at.x - image->pivotX * unit, right = at.x + (image->width - image->pivotX) * unit;
    if (sprite.flipX) std::swap(left, right), left = 2 * at.x - left, right = 2 * at.x - right;
    return Box{left, at.y - (image->height - image->pivotY) * unit, right, at.y + image->pivotY * unit};
}

// The lines of a label as the renderer lays them out, one box around them all.
std::optional<Box> textBox(const TextLabel& label) {
    if (label.text.empty()) return std::nullopt;
    const float advance = label.characterAdvance();
    const float pixel = label.pixelScale / SpriteLibrary::pixelsPerUnit;
    Vec3 start = label.gameObject().position();
    std::optional<Box> all;
    for (const std::string& line : label.lines()) {
        const float width = static_cast<float>(line.size()) * advance - TextLabel::fontSpacing * pixel;
        float left = start.x;
        if (label.anchor == TextAnchor::Center) left -= width * 0.5f;
        if (label.anchor == TextAnchor::Right) left -= width;
        Box box{left, start.y, left + width, start.y + 7 * pixel};
        if (!line.empty())
            all = all ? Box{std::min(all->left, box.left), std::min(all->bottom, box.bottom),
                            std::max(all->right, box.right), std::max(all->top, box.top)}
                      : box;
        start.y -= label.lineHeight();
    }
    return all;
}

// What lies under a scroll area is drawn only inside its box.
std::optional<Box> clipped(const GameObject& object, Box box) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (!o->GetComponent<ScrollArea>()) continue;
        const auto* collider = o->GetComponent<BoxCollider>();
        const Vec3 c = o->position();
        Box area{c.x - collider->size.x / 2, c.y - collider->size.y / 2, c.x + collider->size.x / 2,
                 c.y + collider->size.y / 2};
        if (!box.overlaps(area)) return std::nullopt;
        box = {std::max(box.left, area.left), std::max(box.bottom, area.bottom),
               std::min(box.right, area.right), std::min(box.top, area.top)};
    }
    return box;
}

struct Seen {
    std::vector<Shown> texts, pictures;
    std::vector<std::string> cut;
};

// Every text and picture of the interface's layer that shows, under `root`.
Seen collectScreen(const GameObject& root) {
    Seen screen;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (!o.activeSelf()) return;
        if (o.layer() == 1) {
            if (const auto* label = o.GetComponent<TextLabel>(); label && label->isActiveAndEnabled()) {
                const std::string what = pathOf(o) + " \"" + label->text + "\"";
                if (label->text.size() > static_cast<std::size_t>(label->maxChars))
                    screen.cut.push_back(what + " is cut at " + std::to_string(label->maxChars) +
                                         " characters");
                if (auto box = textBox(*label))
                    if (auto seen = clipped(o, *box)) screen.texts.push_back({what, *seen, &o});
            }
            if (const auto* sprite = o.GetComponent<Sprite>(); sprite && sprite->isActiveAndEnabled())
                if (auto box = pictureBox(*sprite))
                    if (auto seen = clipped(o, *box)) {
                        // A glyph of a glyph row is text; the blank glyph shows nothing.
                        if (o.GetComponent<SpriteAnimator>())
                            screen.texts.push_back({pathOf(*o.parent()) + " glyphs", *seen, o.parent()});
                        else
                            screen.pictures.push_back({pathOf(o), *seen, &o});
                    }
        }
        for (const GameObject* child : o.children()) walk(*child);
    };
    walk(root);
    return screen;
}

// Each text stays inside every picture it touches (it lies on it) and clear of every other text, and
// inside `frame` when one is given.
std::vector<std::string> collisions(const Seen& screen, const std::optional<Box>& frame) {
    // An art pixel apart at least, or two things read as touching.
    constexpr float apart = 1.0f / 16;
    std::vector<std::string> found = screen.cut;
    for (std::size_t i = 0; i < screen.texts.size(); ++i) {
        const Shown& text = screen.texts[i];
        if (frame && !text.box.inside(*frame)) found.push_back(text.what + " leaves its window");
        for (std::size_t j = i + 1; j < screen.texts.size(); ++j) {
            const Shown& other = screen.texts[j];
            if (text.object == other.object) continue;
            if (text.box.grown(apart).overlaps(other.box))
                found.push_back(text.what + " runs into " + other.what);
        }
        for (const Shown& picture : screen.pictures)
            if (text.box.grown(apart).overlaps(picture.box) && !text.box.inside(picture.box, Box::rim))
                found.push_back(text.what + " is cut by " + picture.what);
    }
    return found;
}
constexpr int most = std::numeric_limits<int>::max();

// The HUD's read-outs at the widest they can be: every amount and rate at the most a gold amount holds,
// five digits of boost, and every boost running with its longest time.
void widenHud(const HudControls& hud) {
    ChannelTestAccess::raise(GoldManagerChannels::onGoldUpdated, most);
    ChannelTestAccess::raise(ForgeMasterChannels::onUpdate, most);
    ForgeGPS& rates = hud.forgeRates;
    for (int i = 0; i < 10; ++i) rates.OnDeposit(most), rates.OnIngot(most, false);
    rates.DisplayGPS();
    hud.income.text = '+' + RT::ShorthandInt(most) + "/S";
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 999.99f, 0, 3600);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 0.0f, 0, 3600);
    ChannelTestAccess::raise(MiningSpecialChannels::onTap, 0.0f, 1, 3600);
}

// The save at its widest for the windows: the most gold there is, figures at their limits, the forge
// master one level short of the top.
class InterfaceFitTest : public WindowedGameTest {
  protected:
    void prepare() override {
        SD::Save(SD::KEY_GOLD, most);
        SD::Save(SD::KEY_FORGEMASTERLV, 48);
        SD::Save(SD::KEY_STATS_TIMEPLAYED, std::int64_t{10} * 365 * 86400);  // ten years
        SD::Save(SD::KEY_STATS_GOLDEARNED, std::int64_t{most});
        SD::Save(SD::KEY_STATS_IDLEGOLD, std::int64_t{most});
        for (const SaveKey<std::int32_t>& key :
             {SD::KEY_STATS_BESTGPS, SD::KEY_STATS_MINES, SD::KEY_STATS_FORGELEVELS, SD::KEY_STATS_CARDS,
              SD::KEY_STATS_ADS})
            SD::Save(key, most);
    }
    bool worldTextShowsThrough(const Box& panel);
};

std::string longestDwarfName() {
    std::string_view longest;
    for (const DwarfKind& kind : dwarfKinds)
        if (kind.name.size() > longest.size()) longest = kind.name;
    return std::string(longest);
}

// A world text under the middle of the panel must not change a pixel of it.
bool InterfaceFitTest::worldTextShowsThrough(const Box& panel) {
    const Vec3 middle{(panel.left + panel.right) / 2, (panel.bottom + panel.top) / 2, 0};
    const Vec3 screen = Camera::forLayer(1)->WorldToScreenPoint(middle);
    const Vec3 under = Camera::forLayer(0)->ScreenToWorldPoint(screen);
    GameObject& text = SceneManager::active()->CreateObject("Stray Text");
    text.setLocalPosition(under);
    auto& label = text.AddComponent<TextLabel>();
    label.text = "+2147.48M";
    label.pixelScale = 2;
    label.sortingOrder = 1000;
    // Drawn without stepping, so nothing else in the world moves between the two pictures.
    frontEnd.render(*SceneManager::active());
    const Image with = frontEnd.capture();
    text.SetActive(false);
    frontEnd.render(*SceneManager::active());
    const Image without = frontEnd.capture();
    SceneManager::active()->Destroy(text);
    const Vec3 topLeft = Camera::forLayer(1)->WorldToScreenPoint({panel.left, panel.top, 0});
    const Vec3 bottomRight = Camera::forLayer(1)->WorldToScreenPoint({panel.right, panel.bottom, 0});
    for (int y = 960 - static_cast<int>(topLeft.y); y < 960 - static_cast<int>(bottomRight.y); ++y)
        for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x)
            if (with.inside(x, y) && with.at(x, y) != without.at(x, y)) return true;
    return false;
}

// Each screen the player can open, with the texts it shows: the HUD alone, then each window over it.
TEST_F(InterfaceFitTest, EveryTextStaysInsideItsOwnPlace) {
    for (int i = 0; i < 30; ++i) frame();
    struct Case {
        const char* name;
        GameObject* window;  // none for the HUD alone
        std::function<void()> open;
    };
    auto activate = [](GameObject& window) { return [&window] { window.SetActive(true); }; };
    const MenuControls& menu = controls->menu;
    const ShopControls& shop = controls->shop;
    const Case cases[] = {
        {"HUD", nullptr, [this] { widenHud(controls->hud); }},
        {"Buy Dwarf Window", &controls->buyDialog.window,
         [this] { controls->buyDialog.dialog.Show(99, most, false, longestDwarfName(), "dwarf9_portrait"); }},
        {"Forge Master Window", &controls->upgradeDialog.window, [this] { controls->upgradeDialog.dialog.Show(most, false); }},
        {"Main Menu", &menu.window, activate(menu.window)},
        {"Settings Window", &menu.settings.window, activate(menu.settings.window)},
        {"Reset Window", &menu.settings.reset.window, activate(menu.settings.reset.window)},
        {"Idle Reward Window", &controls->idleDialog.window, [this] { controls->idleDialog.dialog.Show(450, most); }},
        {"Dwarfology Window", &menu.dwarfology.window, activate(menu.dwarfology.window)},
        {"Shop Window", &shop.window, [this] { click(windowPoint(controls->shop.button)); }},
        {"Deck Window", &shop.deck.window, activate(shop.deck.window)},
        {"Drawn Window", &shop.drawn.window, activate(shop.drawn.window)},
        {"Card Draw Window", &shop.cardWindow, activate(shop.cardWindow)},
        {"Statistics Window", &menu.statistics.window, [&menu] { menu.statistics.menu.Show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        frame();
        shoot(std::string("fit-") + c.name + ".png");
        GameObject* window = c.window;
        std::optional<Box> panel;
        if (window) panel = pictureBox(*window->GetComponent<StretchyWindow>()->panel);
        for (const std::string& fault : collisions(collectScreen(window ? *window : controls->hud.root), panel))
            ADD_FAILURE() << fault;
        if (window) {
            EXPECT_FALSE(worldTextShowsThrough(*panel)) << "world text is drawn over the window";
            window->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace gf

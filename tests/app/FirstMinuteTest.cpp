#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/StateSummary.h"
#include "app/WindowedGameTest.h"
#include "core/ChannelRecorder.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "forge/ConveyorBelt.h"
#include "mining/BuyMarker.h"
#include "mining/MinecartTrain.h"
#include "scene/HudLayout.h"

namespace gf {
namespace {

constexpr std::uint32_t stripNight = 0x2a2138FFu;  // the read-outs' backing
constexpr std::uint32_t stripGrain = 0x3e2723FFu;
constexpr std::uint32_t markerRim = 0xffd03aFFu;  // the lit marker's rim

// A new player's first minute in the real window.
class FirstMinuteTest : public WindowedGameTest {
  protected:
    // How many pixels of a colour the screen shows in a box around a point.
    int countAround(SDL_Point at, int half, std::uint32_t colour) {
        Image screen = frontEnd.capture();
        int count = 0;
        for (int y = std::max(0, at.y - half); y < std::min(screen.height, at.y + half); ++y)
            for (int x = std::max(0, at.x - half); x < std::min(screen.width, at.x + half); ++x)
                count += screen.at(x, y) == colour;
        return count;
    }

    ChannelRecorder<MinecartTrain::onReceive> nuggets;
};

TEST_F(FirstMinuteTest, FirstNuggetFirstGoldThenTheMarkerLightsUpAndASecondDwarfIsHired) {
    GameObject& marker = *controls->buyMarkers[1];
    GameObject& mine = *marker.parent();  // the marker stands on its mine
    SDL_Point markerAt = windowPoint(marker, {0, 0.5f, 0});
    play(0.2);
    const int unlitRim = countAround(markerAt, 40, markerRim);

    ASSERT_TRUE(playUntil([&] { return !nuggets.calls.empty(); }, 30)) << "no nugget reached the train";
    ASSERT_TRUE(playUntil([&] { return SD::Load(SD::KEY_GOLD, 0) > 0; }, 60)) << "no gold reached the coffer";
    shoot("screenshot-1-new-game.png");
    ASSERT_TRUE(playUntil([&] { return SD::Load(SD::KEY_GOLD, 0) >= 10; }, 120));
    play(0.2);
    EXPECT_EQ(marker.GetComponent<BuyMarker>()->priceLabel->text, "$10");
    // Affordable now: the sign is lit, which is what draws the eye.
    EXPECT_GT(countAround(markerAt, 40, markerRim), unlitRim + 20);

    // The read-outs sit on their backing, not on the sky, here and scrolled down the shaft.
    const int stripRow = 960 - static_cast<int>((HudLayout::stripBottom + 0.3f - -7.5f) * 64);
    for (int scroll : {0, 1}) {
        SCOPED_TRACE(scroll);
        if (scroll) drag({400, 700}, {400, 300});
        Image screen = frontEnd.capture();
        int backing = 0;
        for (int x = 0; x < screen.width; ++x)
            backing += screen.at(x, stripRow) == stripNight || screen.at(x, stripRow) == stripGrain;
        EXPECT_GT(backing, screen.width * 3 / 4);
    }
    // Back to the top, where the marker is in view again.
    drag({400, 300}, {400, 900});

    click(windowPoint(marker, {0, 0.5f, 0}));
    const BuyDialogControls& dialog = controls->buyDialog;
    GameObject& window = dialog.window;
    ASSERT_TRUE(window.activeSelf());
    ASSERT_TRUE(dialog.buy.activeSelf());
    shoot("screenshot-2-buy-dwarf.png");
    // The row being filled stays in sight beside the dialog.
    SDL_Point row = windowPoint(mine, {0, 0.7f, 0});
    SDL_Point panel = windowPoint(window);
    EXPECT_GT(std::abs(row.y - panel.y), static_cast<int>(2.35f * 64)) << "the dialog covers the row";

    click(windowPoint(dialog.buy));
    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(s.ownedMines, 2);
    EXPECT_EQ(s.dwarves, 2);
    // The purchase lands where the player looks: the price flies off, sparks, the hire's sound.
    EXPECT_EQ(animationsShowing("Burst"), 1);
    EXPECT_GE(soundsPlaying("DorfPurchase"), 1);
    bool priceShown = false;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (const auto* label = o.GetComponent<TextLabel>(); label && label->text == "-$10")
            priceShown = true;
        for (const GameObject* child : o.children()) walk(*child);
    };
    walk(mine);
    EXPECT_TRUE(priceShown);
    click(windowPoint(dialog.close));
    EXPECT_FALSE(window.activeSelf());
    play(1.5);
    shoot("screenshot-3-second-dwarf.png");
}

TEST_F(FirstMinuteTest, AQuickStrokeAlongTheBeltSpeedsItUp) {
    play(1);
    ConveyorBelt& conveyor = controls->belt;
    GameObject& belt = conveyor.gameObject();
    ASSERT_FLOAT_EQ(conveyor.Boost, 1);
    SDL_Point from = windowPoint(belt, {0.6f, 0.3f, 0});
    SDL_Point to = windowPoint(belt, {4.0f, 0.3f, 0});
    mouse(SDL_MOUSEBUTTONDOWN, from);
    frame();
    for (int step = 1; step <= 4; ++step) {
        mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * step / 4, from.y - step});
        frame();
    }
    mouse(SDL_MOUSEBUTTONUP, to);
    frame();
    frame();
    EXPECT_GT(conveyor.Boost, 5);
}

// The store link is a phone's: on a desktop the player is told so where they tapped, not only in a log.
TEST_F(FirstMinuteTest, RateUsOnADesktopSaysOnScreenThatTheStoreCannotOpen) {
    play(0.5);
    const MenuControls& menu = controls->menu;
    click(windowPoint(menu.button));
    ASSERT_TRUE(menu.window.activeSelf());
    GameObject& notice = menu.storeNotice;
    EXPECT_FALSE(notice.activeSelf());
    click(windowPoint(menu.rate));
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_GT(countAround(windowPoint(notice), 60, 0xe8951cFFu), 100) << "the notice's gold rim is not drawn";
    shoot("screenshot-8-rate-us.png");
    play(3.5);
    EXPECT_FALSE(notice.activeSelf());
}

}  // namespace
}  // namespace gf

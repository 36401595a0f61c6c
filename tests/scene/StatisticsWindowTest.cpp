/*
 * Drives the built scene with taps and played time, then reads figures from the statistics window
 * the way a player would, through the menu. One test earns gold, buys a mine and compares the
 * figures before and after a save reset. The other edits the save, loads the scene from it and
 * follows the pay on return and a drawn card. The wall clock is pinned before the scene loads, so
 * dates come out the same on each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Channels.h"
#include "core/ClearSaveDataButton.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "scene/SceneTest.h"
#include "ui/StatisticsMenu.h"

namespace gf {
namespace {

// A new player's first minutes in the built scene, then the statistics window opened from the menu.
class StatisticsWindowTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Day 739,608 counted from 1 January of year 1 is 2025-12-24, the date expected under
        // PLAYING SINCE.
        WallClock::override([] { return std::int64_t{739'608} * 86'400 * WallClock::ticksPerSecond; });
        load();
    }
    void TearDown() override {
        WallClock::override({});
        SceneTest::TearDown();
    }

    std::string openAndRead(const std::string& caption) {
        const MenuControls& menu = controls->menu;
        tap(menu.button);
        tap(menu.openStatistics);
        GameObject& window = menu.statistics.window;
        EXPECT_TRUE(window.activeSelf());
        // A caption that matches no figure leaves this text, so an equality check fails and names
        // the caption.
        std::string value = "no figure " + caption;
        const auto& figures = StatisticsMenu::figures();
        for (std::size_t i = 0; i < figures.size(); ++i)
            if (figures[i].caption == caption) value = menu.statistics.menu.values[i]->text;
        // The statistics close first and the menu after them, so the next call can start from the
        // menu button again.
        tap(menu.statistics.close);
        EXPECT_FALSE(window.activeSelf());
        EXPECT_TRUE(menu.window.activeSelf()) << "closing goes back to the menu";
        tap(menu.close);
        return value;
    }
};

TEST_F(StatisticsWindowTest, TheFiguresOfAShortRunAndWhatAResetKeeps) {
    // At most 300 rounds of play(1), so a scene that earns too little fails at the assertion
    // instead of looping forever.
    int waited = 0;
    while (SD::Load(SD::KEY_GOLD, 0) < 10 && waited++ < 300) play(1);
    ASSERT_GE(SD::Load(SD::KEY_GOLD, 0), 10);
    tap(*controls->buyMarkers[1], {0, 0.5f, 0});
    tap(controls->buyDialog.buy);
    tap(controls->buyDialog.close);
    play(90);

    EXPECT_EQ(openAndRead("MINES BOUGHT"), "1");
    EXPECT_NE(openAndRead("GOLD EARNED"), "$0");
    EXPECT_EQ(openAndRead("PLAYING SINCE"), "2025-12-24");
    EXPECT_EQ(openAndRead("FORGE LEVELS"), "0");
    const std::string played = openAndRead("TIME PLAYED");
    EXPECT_NE(played, "0M 0S");

    controls->reset.DeleteSaveData();
    play(0.1);
    EXPECT_EQ(openAndRead("MINES BOUGHT"), "0");
    EXPECT_EQ(openAndRead("GOLD EARNED"), "$0");
    EXPECT_EQ(openAndRead("PLAYING SINCE"), "2025-12-24");
    EXPECT_NE(openAndRead("TIME PLAYED"), "0M 0S");
}

// Time away and a card come through the game's own components: the pay on return and the deck.
TEST_F(StatisticsWindowTest, TimeAwayGoldAndACardDrawnReachTheirFigures) {
    // The running scene goes before the save is edited, so load() starts from the values written
    // here.
    SceneManager::Unload();
    const std::int64_t now = WallClock::nowTicks();
    SD::Save(SD::KEY_PAUSEDATE, now - 450 * WallClock::ticksPerSecond);  // away 7.5 minutes
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    SD::Save(SD::KEY_GOLD, 1'000'000);
    load();
    play(3);
    ASSERT_TRUE(controls->idleDialog.window.activeSelf());
    tap(controls->idleDialog.close);
    EXPECT_EQ(openAndRead("TIME-AWAY GOLD"), "$55");
    ChannelTestAccess::raise(ShopContentChannels::onCardPurchase);
    play(0.1);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_CARDS, 0), 1) << "the draw's own window is in front of the menu now";
}

}  // namespace
}  // namespace gf

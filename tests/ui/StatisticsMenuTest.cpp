/*
 * Checks how the statistics window turns saved numbers into text. Values are written to an
 * in-memory store, Show is called to fill the window, and the text is looked up by its caption.
 */
#include "ui/StatisticsMenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "ui/MenuRig.h"

namespace gf {
namespace {

// One day in clock ticks, the unit in which the start date is saved.
constexpr std::int64_t day = 86'400 * WallClock::ticksPerSecond;

// The window as the scene builds it, beside the menu it closes back to.
class StatisticsMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::reset();
        SD::setStore(&store);
        menu = &menuRig(scene).statistics.menu;
        scene.Step(0);
    }
    void TearDown() override { SD::setStore(nullptr); }

    // Texts and figures run in parallel: values[i] belongs to figures()[i]. An unknown caption
    // returns a message that matches no expected text, so the failure names it.
    std::string shown(const std::string& caption) {
        const auto& figures = StatisticsMenu::figures();
        for (std::size_t i = 0; i < figures.size(); ++i)
            if (figures[i].caption == caption) return menu->values[i]->text;
        return "no figure " + caption;
    }

    MemorySaveStore store;
    Scene scene;
    StatisticsMenu* menu = nullptr;
};

TEST_F(StatisticsMenuTest, ShowsEachFigureAsAPlayerReadsIt) {
    struct Case {
        std::variant<SaveKey<std::int64_t>, SaveKey<std::int32_t>> key;
        std::int64_t saved;
        const char* caption;
        const char* expected;
    };
    // Times keep two units: 3 hours, 25 minutes and 9 seconds drop the seconds, and 50 hours
    // become 2 days and 2 hours. The start date counts days from the first day of year 1, and the
    // added half day must not move it to the next date. Negative amounts show as 0, while dates
    // out of range show a question mark.
    const Case cases[] = {
        {SD::KEY_STATS_TIMEPLAYED, 59, "TIME PLAYED", "0M 59S"},
        {SD::KEY_STATS_TIMEPLAYED, 3 * 3600 + 25 * 60 + 9, "TIME PLAYED", "3H 25M"},
        {SD::KEY_STATS_TIMEPLAYED, 50 * 3600, "TIME PLAYED", "2D 2H"},
        {SD::KEY_STATS_STARTDATE, 739'608 * day + day / 2, "PLAYING SINCE", "2025-12-24"},
        {SD::KEY_STATS_STARTDATE, -5, "PLAYING SINCE", "?"},
        {SD::KEY_STATS_STARTDATE, INT64_MAX, "PLAYING SINCE", "?"},
        {SD::KEY_STATS_GOLDEARNED, 1500, "GOLD EARNED", "$1.5K"},
        {SD::KEY_STATS_GOLDEARNED, 5'000'000'000, "GOLD EARNED", "$5,000M"},
        {SD::KEY_STATS_GOLDEARNED, -7, "GOLD EARNED", "$0"},
        {SD::KEY_STATS_BESTGPS, 250, "BEST GOLD/S", "$250/S"},
        {SD::KEY_STATS_MINES, 57, "MINES BOUGHT", "57"},
        {SD::KEY_STATS_FORGELEVELS, -3, "FORGE LEVELS", "0"},
        {SD::KEY_STATS_CARDS, 12, "CARDS DRAWN", "12"},
        {SD::KEY_STATS_ADS, 4, "ADS WATCHED", "4"},
        {SD::KEY_STATS_IDLEGOLD, 98'765, "TIME-AWAY GOLD", "$98.8K"},
    };
    for (const Case& c : cases) {
        // The variant holds keys of two widths. The visitor takes T from the key in use and casts
        // the 64-bit case value to it, so each figure is saved in its own type.
        std::visit([&]<typename T>(const SaveKey<T>& key) { SD::Save(key, static_cast<T>(c.saved)); }, c.key);
        // The window is still open from the round before, so Show has to read the store again even
        // then.
        menu->Show();
        EXPECT_EQ(shown(c.caption), c.expected) << c.caption << " saved as " << c.saved;
    }
}

TEST_F(StatisticsMenuTest, ANewSaveShowsNothingPlayedYet) {
    menu->Show();
    EXPECT_EQ(shown("TIME PLAYED"), "0M 0S");
    // A missing start date reads as today, unlike a negative one, which shows a question mark.
    EXPECT_EQ(shown("PLAYING SINCE"), "TODAY");
    EXPECT_EQ(shown("GOLD EARNED"), "$0");
    EXPECT_TRUE(menu->window->activeSelf());
}

}  // namespace
}  // namespace gf

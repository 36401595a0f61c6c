/*
 * Fills an in-memory save with extreme values, loads the mining scene over it and steps one
 * simulated minute while raising input and purchase events. Each parameter set supplies one value
 * for the 32-bit keys, one for the 64-bit keys, a mine list and a card dictionary. The save is
 * written before the scene loads, so the scene starts from those values. Getting through the run
 * is most of the test; a single expectation on the summary follows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/StateSummary.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "forge/MiningSpecial.h"
#include "scene/MiningScene.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

constexpr std::int32_t i32min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t i32max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t i64min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t i64max = std::numeric_limits<std::int64_t>::max();

// Kept apart from the 64-bit keys because a SaveKey carries its value type, so each list gets the
// limit of its own width.
const SaveKey<std::int32_t> intKeys[] = {
    SD::KEY_GOLD,          SD::KEY_FORGE,       SD::KEY_CONVEYOR,          SD::KEY_FORGEMASTERLV,
    SD::KEY_SPECIAL,       SD::KEY_SLEEP,       SD::KEY_FORGESKIN,         SD::KEY_BELL,
    SD::KEY_STATS_BESTGPS, SD::KEY_STATS_MINES, SD::KEY_STATS_FORGELEVELS, SD::KEY_STATS_CARDS,
    SD::KEY_STATS_ADS};
const SaveKey<std::int64_t> int64Keys[] = {SD::KEY_PAUSEDATE,        SD::KEY_LASTAD,
                                           SD::KEY_STATS_TIMEPLAYED, SD::KEY_STATS_GOLDEARNED,
                                           SD::KEY_STATS_IDLEGOLD,   SD::KEY_STATS_STARTDATE};

// One save to play; the name also becomes the suffix of the test's name, so it must be unique and
// alphanumeric.
struct Limits {
    const char* name;
    std::int32_t int32;
    std::int64_t int64;
    std::vector<bool> mines;
    IntDictionary cards;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// parameter's contents.
void PrintTo(const Limits& limits, std::ostream* out) {
    *out << limits.name;
}

// Covers ids -5 to 199 and both ends of the type, 207 entries in all, so negative and huge ids are
// loaded as well.
IntDictionary everyCardAt(std::int32_t count) {
    IntDictionary cards;
    for (std::int32_t id = -5; id < 200; ++id) cards[id] = count;
    cards[i32min] = count;
    cards[i32max] = count;
    return cards;
}

// A save anyone could have written with the sqlite3 shell: every key at the edge of its type. The game
// must play through it; under the sanitizers any undefined step stops the run.
class SavedValueLimitsTest : public SceneTest, public ::testing::WithParamInterface<Limits> {};

TEST_P(SavedValueLimitsTest, TheGamePlaysAMinuteOnASaveAtItsTypesLimits) {
    const Limits& limits = GetParam();
    for (const auto& key : intKeys) SD::Save(key, limits.int32);
    for (const auto& key : int64Keys) SD::Save(key, limits.int64);
    SD::SaveList(SD::KEY_MINESTATES, limits.mines);
    SD::SaveDictionary(SD::KEY_CARDS, limits.cards);
    SD::Save(SD::KEY_SFX, true);
    for (int i = 0; i < 10; ++i) {
        SD::Save(SD::KEY_ABILITY[i], true);
        SD::Save(SD::KEY_FMSKIN[i], true);
    }

    // This also fills `controls`, which the last play needs.
    load();
    const std::vector<std::function<void()>> plays = {
        [] { Input::pressKey(Key::Z); },
        [] { Input::pressKey(Key::C); },
        [] { ChannelTestAccess::raise(ShopContentChannels::onCardPurchase); },
        [] { ChannelTestAccess::raise(BuyForgeMasterDialogueChannels::onPurchase, 0); },
        [] { ChannelTestAccess::raise(BuyForgeMasterDialogueChannels::onSkinUpdate, i32max); },
        [] { ChannelTestAccess::raise(BuyDorfDialogueChannels::onPurchase, i32max, 0, true); },
        [this] {
            controls->boosts.special.SpecialClicked();
            controls->boosts.special.BellTap();
        },
    };
    // One play every five seconds, the last at 55 s: the boosts of a maximal bell are costly to step.
    const int firstPlay = 3600 - 300 * static_cast<int>(plays.size());
    // Stepped by hand, not with play(), so that an action can come before a chosen frame. With
    // seven plays firstPlay is 1500: they fall on steps 1500, 1800 and so on to 3300, which is 25
    // s to 55 s, leaving 5 s to run after the last.
    for (int step = 0; step < 3600; ++step) {
        if (step >= firstPlay && (step - firstPlay) % 300 == 0)
            plays[static_cast<std::size_t>((step - firstPlay) / 300)]();
        SceneManager::Step(frame);
    }

    const StateSummary summary = StateSummary::read(*SceneManager::active());
    EXPECT_GE(summary.forgeLevel, 1) << "the summary shows the level the master plays";
}

// The mine lists vary in length too: 100,000 owned, none at all, three with only the middle one
// owned, and 1000 unowned.
INSTANTIATE_TEST_SUITE_P(Saves, SavedValueLimitsTest,
                         ::testing::Values(Limits{"Top", i32max, i64max, std::vector<bool>(100'000, true),
                                                  everyCardAt(i32max)},
                                           Limits{"Bottom", i32min, i64min, {}, everyCardAt(i32min)},
                                           Limits{"MinusOne", -1, -1, {false, true, false}, everyCardAt(-1)},
                                           Limits{"Zero", 0, 0, std::vector<bool>(1000, false), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gf

/*
 * Checks how typed save keys behave, at run time against a memory store or a SQLite file and at
 * compile time through static_asserts. SD works on whichever store setStore was last given, so a
 * test picks the target first and makes no further read or write once that store is gone. Values
 * go in through SD or straight into the store, and come out either way, which lets a test compare
 * what SD reports with what is really held. The concepts near the end turn a call that must not
 * compile into a plain false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/Log.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

using Dictionary = IntDictionary;

// SD is given the address of the fixture's own store, so TearDown takes it back before the member
// is destroyed. Each test gets a new fixture and therefore starts with an empty save.
class SDTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&memory); }
    void TearDown() override { SD::setStore(nullptr); }
    MemorySaveStore memory;
};

TEST_F(SDTest, EveryTypeRoundTripsThroughTheSaveFileAcrossARestart) {
    TempFolder folder;
    const std::int64_t pauseDate = 638'400'000'000'000'000;
    {
        // The inner block ends this store's life before the same file is opened again, so the
        // later reads cannot be answered from its memory. SD still holds its address after the
        // block, so no load or save may come before the next setStore.
        SqliteSaveStore store(folder / "save.db");
        SD::setStore(&store);
        SD::Save(SD::KEY_GOLD, 120);
        SD::Save(SD::KEY_PAUSEDATE, pauseDate);
        // The literal is an int but the key is 64 bits wide, so the value has to be widened on the
        // way in; the type check further down reads Int64 for it.
        SD::Save(SD::KEY_LASTAD, 5);
        SD::Save(SD::KEY_SFX, false);
        SD::SaveList(SD::KEY_MINESTATES, {true, true, true});
        // Cards come back in the order they were first drawn, not sorted by ID.
        SD::SaveDictionary(SD::KEY_CARDS, {{11, 1}, {4, 2}});
        // A plain integer literal lands as the key's own width, or a later load of that width misses it.
        EXPECT_EQ(typeOf(*store.get(SD::KEY_GOLD.text())), SaveType::Int32);
        EXPECT_EQ(typeOf(*store.get(SD::KEY_LASTAD.text())), SaveType::Int64);
        store.commit();
    }
    // Declared after the folder, so it is destroyed first and the file is closed before the folder
    // object goes.
    SqliteSaveStore reopened(folder / "save.db");
    SD::setStore(&reopened);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 120);
    EXPECT_EQ(SD::Load(SD::KEY_PAUSEDATE, std::int64_t{0}), pauseDate);
    EXPECT_EQ(SD::Load(SD::KEY_LASTAD, 0), 5);
    // The default is the opposite of the saved value: a key that was lost would give true and fail
    // here. The empty defaults of the list and the dictionary below work the same way.
    EXPECT_EQ(SD::Load(SD::KEY_SFX, true), false);
    EXPECT_EQ(SD::LoadList(SD::KEY_MINESTATES, {}), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(SD::LoadDictionary(SD::KEY_CARDS, {}), (Dictionary{{11, 1}, {4, 2}}));
}

TEST_F(SDTest, AFreshSaveGivesTheCallersDefaultsAndWritesNothing) {
    EXPECT_EQ(SD::Load(SD::KEY_SLEEP, -1), -1);
    EXPECT_EQ(SD::Load(SD::KEY_BELL, 1), 1);
    EXPECT_EQ(SD::Load(SD::KEY_SFX, true), true);
    EXPECT_EQ(SD::Load(SD::KEY_LASTAD, std::int64_t{77}), 77);
    EXPECT_EQ(SD::LoadList(SD::KEY_MINESTATES, {true, false}), (std::vector<bool>{true, false}));
    EXPECT_EQ(SD::LoadDictionary(SD::KEY_CARDS, {{1, 1}}), (Dictionary{{1, 1}}));
    EXPECT_FALSE(SD::Exists(SD::KEY_ABILITY[1]));
    // Asks the store itself about each key loaded above, because a default that had been saved on
    // the way would look right to every later load.
    for (const std::string& key : {SD::KEY_SLEEP.text(), SD::KEY_BELL.text(), SD::KEY_SFX.text(),
                                   SD::KEY_LASTAD.text(), SD::KEY_MINESTATES.text(), SD::KEY_CARDS.text()})
        EXPECT_FALSE(memory.exists(key)) << key;
}

// A file edited by hand, or written by another version, can hold any type under a key.
TEST_F(SDTest, AReadOfAnotherTypeGivesTheDefaultAndOneWarningNamingKeyAndBothTypes) {
    // One wrongly typed entry: the value placed under the key, a read that is true when the
    // default came back, and the two type names the warning has to contain.
    struct Case {
        std::string key;
        SaveValue stored;
        std::function<bool()> readGivesDefault;
        const char* held;
        const char* asked;
    };
    // Each default differs from what a conversion would yield. For KEY_ABILITY[3] the store holds
    // the integer 0 and the default is true, so converting 0 to false would fail the case; for
    // KEY_GOLD a stored true would convert to 1, not 7.
    const std::vector<Case> cases = {
        {SD::KEY_GOLD.text(), true, [] { return SD::Load(SD::KEY_GOLD, 7) == 7; }, "bool", "int32"},
        {SD::KEY_LASTAD.text(), std::int32_t{5}, [] { return SD::Load(SD::KEY_LASTAD, 9) == 9; }, "int32",
         "int64"},
        {SD::KEY_SLEEP.text(), std::int64_t{5}, [] { return SD::Load(SD::KEY_SLEEP, 9) == 9; }, "int64",
         "int32"},
        {SD::KEY_ABILITY[3].text(), std::int32_t{0}, [] { return SD::Load(SD::KEY_ABILITY[3], true); },
         "int32", "bool"},
        {SD::KEY_CARDS.text(), std::vector<bool>{true},
         [] {
             return SD::LoadDictionary(SD::KEY_CARDS, {{1, 2}}) == Dictionary{{1, 2}};
         },
         "list of bool", "dictionary"},
        {SD::KEY_MINESTATES.text(), Dictionary{{1, 2}},
         [] { return SD::LoadList(SD::KEY_MINESTATES, {false}) == std::vector<bool>{false}; }, "dictionary",
         "list of bool"},
    };
    for (const Case& c : cases) {
        // Goes past SD, whose Save would not compile for these pairs of key and type.
        memory.put(c.key, c.stored);
        // A new capture for each case, so the count below covers this one read and not the
        // warnings of earlier cases.
        LogCapture log;
        EXPECT_TRUE(c.readGivesDefault()) << c.key;
        // Has to stop the test on failure, since the next line takes the first entry of the list.
        ASSERT_EQ(log.lines().size(), 1u) << c.key;
        const LogLine& line = log.lines()[0];
        EXPECT_EQ(line.level, LogLevel::Warning);
        for (const std::string& part :
             {std::string("[SD] "), "\"" + c.key + "\"", std::string(c.held), std::string(c.asked)})
            EXPECT_NE(line.text.find(part), std::string::npos) << line.text << " lacks " << part;
        // The refused read must leave the odd value where it was, neither replaced by the default
        // nor deleted.
        EXPECT_EQ(memory.get(c.key), c.stored) << c.key;
    }
}

TEST_F(SDTest, DeleteRemovesAPresentKeyAndLeavesAnAbsentOneQuietly) {
    LogCapture log;
    // Nothing was saved under this key, so this is the absent case; the log check at the end
    // covers it together with the delete of a present key.
    SD::Delete(SD::KEY_ABILITY[7]);
    SD::Save(SD::KEY_ABILITY[1], true);
    EXPECT_TRUE(SD::Exists(SD::KEY_ABILITY[1]));
    SD::Delete(SD::KEY_ABILITY[1]);
    EXPECT_FALSE(SD::Exists(SD::KEY_ABILITY[1]));
    EXPECT_EQ(SD::Load(SD::KEY_ABILITY[1], false), false);
    EXPECT_TRUE(log.lines().empty());
}

// Saved files hold these texts: a key that changed its text would lose what players saved under it.
TEST(SDKeysTest, KeysKeepTheirTextsAndTheFileCheckKnowsEachKeysType) {
    // The expected texts are written out here instead of being built from the keys, so a change to
    // a key shows up as a difference. Members of a family carry their index after the prefix, as
    // in skin3 and ability12.
    const struct {
        std::string text;
        const char* expected;
        SaveType type;
    } cases[] = {
        {SD::KEY_GOLD.text(), "goldStorage", SaveType::Int32},
        {SD::KEY_SFX.text(), "sfxEnabled", SaveType::Bool},
        {SD::KEY_STATS_STARTDATE.text(), "statsStartDate", SaveType::Int64},
        {SD::KEY_MINESTATES.text(), "mineStates", SaveType::BoolList},
        {SD::KEY_CARDS.text(), "cards", SaveType::IntDictionary},
        {SD::KEY_FMSKIN[3].text(), "skin3", SaveType::Bool},
        {SD::KEY_ABILITY[12].text(), "ability12", SaveType::Bool},
        {SD::KEY_ABILITY[0].text(), "ability0", SaveType::Bool},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
        EXPECT_EQ(SD::keyTypes().find(c.text), c.type) << c.text;
    }
    // A family's bare prefix is no key of the game.
    EXPECT_EQ(SD::keyTypes().find("skin"), std::nullopt);
}

// A save or a load of another type than the key's must not compile.
template <typename Key, typename Value>
concept Savable = requires(Key key, Value value) {
    // When no overload accepts the pair, the requirement is unmet and the concept is false;
    // outside a concept the same call would stop the build.
    SD::Save(key, value);
};
template <typename Key, typename Value>
concept Loadable = requires(Key key, Value value) {
    SD::Load(key, value);
};
template <typename Key, typename List>
concept ListSavable = requires(Key key, List list) {
    SD::SaveList(key, list);
};

using GoldKey = decltype(SD::KEY_GOLD);
using DateKey = decltype(SD::KEY_PAUSEDATE);
using FlagKey = decltype(SD::KEY_SFX);
using SkinKey = decltype(SD::KEY_FMSKIN[3]);

// An int fits a 64-bit key without loss, so that widening is allowed.
static_assert(Savable<GoldKey, int> && Savable<DateKey, int> && Savable<DateKey, std::int64_t>);
static_assert(Savable<FlagKey, bool> && Savable<SkinKey, bool>);
// The other direction is refused: a 64-bit or unsigned size would be narrowed, and a bool would
// pass silently as 0 or 1.
static_assert(!Savable<GoldKey, std::int64_t> && !Savable<GoldKey, std::size_t> && !Savable<GoldKey, bool>);
// A pointer converts to bool implicitly in C++, so without this refusal a string literal saved
// under a flag would be stored as true.
static_assert(!Savable<FlagKey, int> && !Savable<SkinKey, int> && !Savable<FlagKey, const char*>);
// A family needs an index before it is a key, and a bare text is no key at all.
static_assert(!Savable<decltype(SD::KEY_FMSKIN), bool> && !Savable<const char*, bool>);
// Lists have their own SaveList; the plain Save does not take them even with the matching key.
static_assert(!Savable<decltype(SD::KEY_MINESTATES), std::vector<bool>>);
static_assert(Loadable<DateKey, int> && Loadable<GoldKey, int> && Loadable<FlagKey, bool>);
static_assert(!Loadable<GoldKey, std::int64_t> && !Loadable<GoldKey, bool> && !Loadable<FlagKey, int>);
static_assert(!Loadable<std::string, int>);
// The list functions look at the key's type too: a dictionary key refuses a list of bool.
static_assert(ListSavable<decltype(SD::KEY_MINESTATES), std::vector<bool>> &&
              !ListSavable<decltype(SD::KEY_CARDS), std::vector<bool>>);

TEST(SDWithoutStoreTest, AProcessWideMemoryStoreServesUntilOneIsInstalled) {
    SD::setStore(nullptr);
    SD::Save(SD::KEY_GOLD, 3);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 3);
    // The fallback store outlives this test, so the value is removed again and a later test
    // without a store does not find 3 gold.
    SD::Delete(SD::KEY_GOLD);
    EXPECT_FALSE(SD::Exists(SD::KEY_GOLD));
}

}  // namespace
}  // namespace gf

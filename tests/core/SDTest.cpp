/*
 * Checks the static save interface SD against two kinds of store: an in-memory one, which the
 * fixture installs for each test, and a SQLite file for the restart case. Values go in through the
 * typed Save calls and come back through the matching Load calls, and the stored type must equal
 * the type asked for. Several tests also look straight into the store behind SD, to prove what was
 * or was not written there. SD holds its current store statically, so it must be set before a test
 * and reset afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/Log.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

using Dictionary = IntDictionary;

class SDTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&memory); }
    // SD outlives the fixture, so it must let go of the memory store before that member is
    // destroyed.
    void TearDown() override { SD::setStore(nullptr); }
    MemorySaveStore memory;
};

TEST_F(SDTest, EveryTypeRoundTripsThroughTheSaveFileAcrossARestart) {
    TempFolder folder;
    const std::int64_t pauseDate = 638'400'000'000'000'000;
    {
        // The inner scope plays the first run of the game: its store is destroyed before the
        // second one opens the same file, so the values read below can only have come from the
        // disk.
        SqliteSaveStore store(folder / "save.db");
        SD::setStore(&store);
        SD::Save(SD::KEY_GOLD, 120);
        SD::Save(SD::KEY_PAUSEDATE, pauseDate);
        SD::Save(SD::KEY_SFX, false);
        SD::SaveList(SD::KEY_MINESTATES, {true, true, true});
        // Cards come back in the order they were first drawn, not sorted by ID.
        SD::SaveDictionary(SD::KEY_CARDS, {{11, 1}, {4, 2}});
        // A plain integer literal must land as a 32-bit value, or a later Load(key, 0) misses it.
        EXPECT_EQ(store.get(SD::KEY_GOLD)->index(), SaveValue(std::int32_t{}).index());
        // The commit comes while the store is still open and after the last save, so the reopened
        // file holds the whole set.
        store.commit();
    }
    SqliteSaveStore reopened(folder / "save.db");
    SD::setStore(&reopened);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 120);
    EXPECT_EQ(SD::Load(SD::KEY_PAUSEDATE, std::int64_t{0}), pauseDate);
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
    EXPECT_FALSE(SD::Exists(std::string(SD::KEY_ABILITY) + "1"));
    // Reading with a default must not store that default, so the keys asked for above have to be
    // absent still.
    for (const char* key :
         {SD::KEY_SLEEP, SD::KEY_BELL, SD::KEY_SFX, SD::KEY_LASTAD, SD::KEY_MINESTATES, SD::KEY_CARDS})
        EXPECT_FALSE(memory.exists(key)) << key;
}

TEST_F(SDTest, AReadOfAnotherTypeGivesTheDefaultAndOneWarningNamingKeyAndBothTypes) {
    struct Case {
        SaveValue stored;
        std::function<bool(const std::string& key)> readGivesDefault;
        const char* held;
        const char* asked;
    };
    // In the scalar cases the default differs from what a silent conversion would give: a stored
    // int32 5 read as int64 must give 9, not 5, and a stored int32 0 read as bool must give true.
    const std::vector<Case> cases = {
        {true, [](const std::string& k) { return SD::Load(k, 7) == 7; }, "bool", "int32"},
        {std::int32_t{5}, [](const std::string& k) { return SD::Load(k, std::int64_t{9}) == 9; }, "int32",
         "int64"},
        {std::int64_t{5}, [](const std::string& k) { return SD::Load(k, 9) == 9; }, "int64", "int32"},
        {std::int32_t{0}, [](const std::string& k) { return SD::Load(k, true); }, "int32", "bool"},
        {std::vector<bool>{true},
         [](const std::string& k) {
             return SD::LoadDictionary(k, {{1, 2}}) == Dictionary{{1, 2}};
         },
         "list of bool", "dictionary"},
        {Dictionary{{1, 2}},
         [](const std::string& k) { return SD::LoadList(k, {false}) == std::vector<bool>{false}; },
         "dictionary", "list of bool"},
    };
    for (const Case& c : cases) {
        const std::string key = std::string("mixed_") + c.held + "_" + c.asked;
        // The value goes directly into the store, and the key, such as mixed_bool_int32, is new
        // for each case.
        memory.put(key, c.stored);
        // A new capture for each case keeps the count of one warning from including lines of
        // earlier cases.
        LogCapture log;
        EXPECT_TRUE(c.readGivesDefault(key)) << key;
        ASSERT_EQ(log.lines().size(), 1u) << key;
        const LogLine& line = log.lines()[0];
        EXPECT_EQ(line.level, LogLevel::Warning);
        for (const std::string& part :
             {std::string("[SD] "), "\"" + key + "\"", std::string(c.held), std::string(c.asked)})
            EXPECT_NE(line.text.find(part), std::string::npos) << line.text << " lacks " << part;
        // The refused read must leave the stored value as it was, not replace it with the default.
        EXPECT_EQ(memory.get(key), c.stored) << key;
    }
}

TEST_F(SDTest, DeleteRemovesAPresentKeyAndLeavesAnAbsentOneQuietly) {
    LogCapture log;
    SD::Delete("neverWritten");
    SD::Save(std::string(SD::KEY_ABILITY) + "1", true);
    EXPECT_TRUE(SD::Exists("ability1"));
    SD::Delete("ability1");
    EXPECT_FALSE(SD::Exists("ability1"));
    EXPECT_EQ(SD::Load("ability1", false), false);
    // The capture has been open since before the first Delete, so this covers the absent key and
    // the present one alike.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SDTest, ASaveOfAnotherTypeUnderAKnownKeyIsRefusedBeforeItReachesTheStore) {
    EXPECT_THROW(SD::Save(SD::KEY_GOLD, std::int64_t{5}), std::logic_error);
    // The literal 5 is a 32-bit int, while this key holds a 64-bit date, so even a value that
    // would fit is refused.
    EXPECT_THROW(SD::Save(SD::KEY_PAUSEDATE, 5), std::logic_error);
    EXPECT_THROW(SD::Save(std::string(SD::KEY_FMSKIN) + "3", 1), std::logic_error);
    EXPECT_THROW(SD::SaveList(SD::KEY_CARDS, {true}), std::logic_error);
    EXPECT_FALSE(memory.exists(SD::KEY_GOLD));
    // Keys the catalogue does not know, and prefixes without an index, take any type.
    SD::Save("skinny", 5);
    SD::Save(SD::KEY_FMSKIN, 6);
    EXPECT_EQ(SD::Load(SD::KEY_FMSKIN, 0), 6);
}

TEST(SDWithoutStoreTest, AProcessWideMemoryStoreServesUntilOneIsInstalled) {
    SD::setStore(nullptr);
    SD::Save("unstoredGold", 3);
    EXPECT_EQ(SD::Load("unstoredGold", 0), 3);
    // The fallback store lives as long as the process, so the key is removed to keep it out of
    // other tests.
    SD::Delete("unstoredGold");
    EXPECT_FALSE(SD::Exists("unstoredGold"));
}

}  // namespace
}  // namespace gf

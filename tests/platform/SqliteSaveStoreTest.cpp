/*
 * Tests a key-value save kept in a SQLite file by writing through a store and then judging the
 * result from outside it: through a new store, a separate read-only connection or the raw bytes.
 * The first tests cover values, commits and their pacing. The later ones ruin or remove the file,
 * open a store on it and expect the bad file kept aside, one log line, and a backup restored or a
 * new save begun. A save admits one store at a time, so tests close a store, often by ending a
 * block, before they open the next on the same path.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/SD.h"
#include "engine/Log.h"
#include "platform/RunSql.h"
#include "platform/SaveFiles.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

using Dictionary = IntDictionary;

// Finds a database that opening a store has set aside, or nullopt if there is none. The rfind at
// position 0 is a prefix test, and the companion files are skipped so that the result is the
// database itself. With several such files, whichever the directory lists first is returned.
std::optional<fs::path> movedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("save.db.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
            return entry.path();
    }
    return std::nullopt;
}

class SqliteSaveStoreTest : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path file = folder / "save.db";
};

TEST_F(SqliteSaveStoreTest, RoundTripsEveryTypeThroughTheFileAndAfterReopening) {
    // Among the cases, a small int64 must not come back as an int32, an empty key is a key like
    // others, and Gold and gold stay apart.
    const std::vector<std::pair<std::string, SaveValue>> cases = {
        {"false", false},
        {"true", true},
        {"int32Min", std::numeric_limits<std::int32_t>::min()},
        {"int32Max", std::numeric_limits<std::int32_t>::max()},
        {"int64Min", std::numeric_limits<std::int64_t>::min()},
        {"int64Max", std::numeric_limits<std::int64_t>::max()},
        {"int64Small", std::int64_t{5}},
        {"emptyList", std::vector<bool>{}},
        {"list", std::vector<bool>{true, false, true, true}},
        {"emptyDictionary", Dictionary{}},
        {"dictionary", Dictionary{{7, 2147483647}, {std::numeric_limits<std::int32_t>::min(), -1}, {0, 0}}},
        {"", 1},
        {"Gold", 2},
        {"gold", 3},
        {"retyped", true},
    };
    {
        SqliteSaveStore store(file);
        // This key starts as a number and becomes a bool in the loop, so its stored type has to
        // change along with its value.
        store.put("retyped", 41);
        for (const auto& [key, value] : cases) store.put(key, value);
        // Nothing is committed yet, so these reads must already see the pending writes.
        for (const auto& [key, value] : cases) EXPECT_EQ(store.get(key), value) << key;
        store.commit();
    }
    SqliteSaveStore reopened(file);
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(reopened.exists(key)) << key;
        EXPECT_EQ(reopened.get(key), value) << key;
    }
}

TEST_F(SqliteSaveStoreTest, AbsentKeysReadAsAbsentAndRemovalLasts) {
    {
        SqliteSaveStore store(file);
        EXPECT_EQ(store.get("never"), std::nullopt);
        EXPECT_FALSE(store.exists("never"));
        // Removing a key that was never there must do no harm.
        store.remove("never");
        store.put("kept", 1);
        store.put("removed", 2);
        // Committing first puts the row on disk, so the removal has to delete it there and not
        // merely cancel a pending write.
        store.commit();
        store.remove("removed");
        store.commit();
    }
    SqliteSaveStore reopened(file);
    EXPECT_FALSE(reopened.exists("removed"));
    EXPECT_EQ(reopened.get("kept"), SaveValue(1));
}

// Reads a number through a connection of its own, which sees committed data only and so tells what
// a restart would find. A missing row and a file that does not open both give nullopt.
std::optional<std::int64_t> onDisk(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::int64_t> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM save WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int64(row, 0);
        sqlite3_finalize(row);
    }
    // SQLite usually hands back a connection even when opening fails, so the close stands outside
    // the success branch.
    sqlite3_close(db);
    return value;
}

TEST_F(SqliteSaveStoreTest, WritesBehindWholeCommitsPacedByTheRealClock) {
    SqliteSaveStore store(file);
    store.put("gold", 1);
    EXPECT_EQ(store.get("gold"), SaveValue(1));
    EXPECT_EQ(onDisk(file, "gold"), std::nullopt);
    // No commit has been made yet, so the interval holds nothing back and the first frame end
    // writes at once.
    store.frameEnded();
    EXPECT_EQ(onDisk(file, "gold"), 1);

    const auto committed = std::chrono::steady_clock::now();
    store.put("gold", 2);
    store.frameEnded();
    // On a slow machine the interval may already be over, and a second commit would then be right.
    // The old value is demanded only while the clock shows there is still time left.
    if (std::chrono::steady_clock::now() - committed < SqliteSaveStore::commitInterval) {
        EXPECT_EQ(onDisk(file, "gold"), 1) << "a second commit within the interval";
    }
    std::this_thread::sleep_for(SqliteSaveStore::commitInterval + std::chrono::milliseconds(10));
    // The removal replaces the pending gold of 2, and it must reach the disk in the same commit as
    // the new key.
    store.put("forge", 3);
    store.remove("gold");
    store.frameEnded();
    EXPECT_EQ(onDisk(file, "gold"), std::nullopt);
    EXPECT_EQ(onDisk(file, "forge"), 3);
}

TEST(SqliteSaveStoreDeathTest, ADeathMidFrameLeavesTheLastCommittedFrameWhole) {
    TempFolder folder;
    const fs::path file = folder / "save.db";
    // The block runs in a child process. Ending it with _Exit skips destructors, so the store gets
    // no chance to write its pending values on the way out.
    EXPECT_EXIT(
        {
            SqliteSaveStore store(file);
            store.put("forgeStorage", 500);
            store.put("goldStorage", 0);
            store.commit();
            // An ingot of 500 leaves the forge and reaches the coffer; the program dies before the
            // frame ends.
            store.put("forgeStorage", 0);
            store.put("goldStorage", 500);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    SqliteSaveStore reopened(file);
    // The two values must be from the same commit. A mixture would lose the ingot, with 0 in both
    // places, or double it, with 500 in both.
    EXPECT_EQ(reopened.get("forgeStorage"), SaveValue(500));
    EXPECT_EQ(reopened.get("goldStorage"), SaveValue(0));
}

TEST_F(SqliteSaveStoreTest, AFailedCommitThrowsNamingTheFileAndLeavesTheLastCommit) {
    SqliteSaveStore store(file);
    store.put("gold", 1);
    store.commit();
    // Another connection holding the write lock makes the commit fail after the busy timeout; a
    // trigger that refuses the write fails it at once, which is what matters here.
    runSql(file, "CREATE TRIGGER refuse BEFORE UPDATE ON save BEGIN SELECT RAISE(FAIL, 'disk says no'); END");
    // Gold already has a row, so writing it fires the update trigger. The new forge row would be
    // allowed by itself, so its absence from the disk below shows that one refused write undoes
    // the whole commit.
    store.put("gold", 2);
    store.put("forge", 3);
    try {
        store.commit();
        ADD_FAILURE() << "the commit did not fail";
    } catch (const SaveStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("disk says no"), std::string::npos) << error.what();
    }
    EXPECT_EQ(onDisk(file, "gold"), 1);
    EXPECT_EQ(onDisk(file, "forge"), std::nullopt);
    // The store still answers with the newer value after the failure, although the disk holds the
    // older one.
    EXPECT_EQ(store.get("gold"), SaveValue(2));
}

TEST_F(SqliteSaveStoreTest, ValuesOfKeysTheGameDoesNotKnowDecodeStrictlyAndMalformedOnesReadAsAbsent) {
    // A stored row and what it should decode to. The value is an SQL literal, so its quotes
    // matter: '12' is text and no valid int64, while 101 without quotes is a number and no valid
    // list.
    struct Row {
        const char* type;
        const char* valueSql;
        std::optional<SaveValue> expected;
    };
    // Dictionary entries may come in any order, as 9 before 2 shows, but a repeated key, a
    // trailing comma, a missing value, a leading space or a number above 2147483647 spoils the
    // whole value.
    const std::vector<Row> rows = {
        {"boolList", "'1011'", std::vector<bool>{true, false, true, true}},
        {"intDictionary", "'-3:4,5:-6'", Dictionary{{-3, 4}, {5, -6}}},
        {"intDictionary", "'9:1,2:5'", Dictionary{{9, 1}, {2, 5}}},
        {"intDictionary", "''", Dictionary{}},
        {"bool", "2", std::nullopt},
        {"int32", "2147483648", std::nullopt},
        {"int64", "'12'", std::nullopt},
        {"boolList", "'10x'", std::nullopt},
        {"boolList", "101", std::nullopt},
        {"intDictionary", "'1:2,1:3'", std::nullopt},
        {"intDictionary", "'1:2,'", std::nullopt},
        {"intDictionary", "'1:'", std::nullopt},
        {"intDictionary", "' 1:2'", std::nullopt},
        {"intDictionary", "'1:2147483648'", std::nullopt},
        {"float", "1", std::nullopt},
    };
    { SqliteSaveStore created(file); }
    // The table exists by now, made by the store just closed. The keys are row0, row1 and so on,
    // which the game does not declare, so bad values here must not condemn the file.
    std::string sql;
    for (std::size_t i = 0; i < rows.size(); ++i)
        sql += "INSERT INTO save VALUES ('row" + std::to_string(i) + "', '" + rows[i].type + "', " +
               rows[i].valueSql + ");";
    runSql(file, sql);

    // The capture has to exist before the store is built, because opening can already log.
    LogCapture log;
    SqliteSaveStore store(file, SD::keyTypes());
    EXPECT_FALSE(movedAside(folder.path()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string key = "row" + std::to_string(i);
        EXPECT_EQ(store.get(key), rows[i].expected) << rows[i].type << " " << rows[i].valueSql;
        // Holds in both directions: a refused value is logged and an accepted one is not. The
        // quotes around the key keep row1 from matching row10.
        EXPECT_EQ(log.contains("\"" + key + "\""), !rows[i].expected) << rows[i].valueSql;
    }
}

// A save of the game's own keys, checkpointed into one file, with enough rows to span several pages.
void writeHealthySave(const fs::path& file, int gold) {
    // The store is closed on return, so callers can read and alter the file's bytes without an
    // open connection in the way.
    SqliteSaveStore store(file, SD::keyTypes());
    store.put(SD::KEY_GOLD.text(), gold);
    store.put(SD::KEY_MINESTATES.text(), std::vector<bool>{true, true});
    // Each list is stored as 100 characters, so 300 of them take at least 30,000, more than seven
    // pages of 4096 bytes.
    for (int i = 0; i < 300; ++i) store.put("filler" + std::to_string(i), std::vector<bool>(100, true));
    store.commit();
}

// Changes one byte of the save table's primary-key index, keeping its order, so that the b-tree stays
// well formed and only a full integrity check sees that it no longer matches the table.
void damageIndex(const fs::path& file) {
    // This key sorts after the others in the save, so changing its last letter to a later one
    // cannot break the order of the index.
    runSql(file, "INSERT INTO save VALUES ('zzzzIndexed', 'int32', 1)");
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* row = nullptr;
    // SQLite gives this name to the index it makes for the table's key, and the schema tells on
    // which page its root lies.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_save_1'", -1,
                       &row, nullptr);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    const int rootPage = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
    sqlite3_close(db);
    std::string bytes = readFile(file);
    // Pages are numbered from 1, so page 3 starts at byte 8192. Searching from the root page on
    // passes over copies of the key in earlier pages. The size must match the page size of the
    // file.
    const std::size_t pageSize = 4096, start = (rootPage - 1) * pageSize;
    std::size_t at = bytes.find("zzzzIndexed", start);
    // An index this size has interior pages: find the leaf that holds the key.
    ASSERT_NE(at, std::string::npos);
    // Offset 10 is the final d. The key keeps its 11 characters, so no length stored in the page
    // has to change.
    bytes[at + 10] = 'e';  // "zzzzIndexee" still sorts last
    writeFile(file, bytes);
}

// One way to ruin a save: make builds the bad file at the path it is given, and the text in why
// must then turn up in the log.
struct DamagedFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* why;  // part of the log line
};

TEST_F(SqliteSaveStoreTest, AFileThatFailsTheChecksIsMovedAsideWholeAndTheBackupRestored) {
    // Builds a healthy save, lets the caller alter its bytes in memory and writes them back over
    // the file.
    auto rewrite = [](const fs::path& file, const std::function<void(std::string&)>& change) {
        writeHealthySave(file, 3);
        std::string bytes = readFile(file);
        change(bytes);
        writeFile(file, bytes);
    };
    const std::vector<DamagedFile> cases = {
        {"garbage with companions",
         [](const fs::path& file) {
             // The companions let the test check that a database is set aside together with the
             // files that belong to it.
             writeFile(file, std::string(3000, 'x') + "not a database");
             writeFile(withSuffix(file, "-wal"), "old wal");
             writeFile(withSuffix(file, "-shm"), "old shm");
         },
         "not a database"},
        {"0 bytes", [](const fs::path& file) { writeFile(file, ""); }, "empty"},
        {"truncated",
         [&](const fs::path& file) { rewrite(file, [](std::string& b) { b.resize(b.size() / 2); }); }, ""},
        {"a zeroed page",
         [&](const fs::path& file) {
             // Dividing and multiplying by 4096 rounds the middle down to a page start, so exactly
             // one page is wiped. In a file of 11 pages the middle is 22528, which becomes 20480.
             rewrite(file, [](std::string& b) { b.replace(b.size() / 2 / 4096 * 4096, 4096, 4096, '\0'); });
         },
         ""},
        {"a scribbled page",
         [&](const fs::path& file) {
             // The middle is not rounded here, so the damage may straddle two pages: in a file of
             // 11 pages it covers half of the sixth and half of the seventh.
             rewrite(file, [](std::string& b) { b.replace(b.size() / 2, 4096, 4096, '\xab'); });
         },
         ""},
        {"a damaged index",
         [](const fs::path& file) {
             writeHealthySave(file, 3);
             damageIndex(file);
         },
         "integrity_check"},
        {"gold as text",
         [](const fs::path& file) {
             writeHealthySave(file, 3);
             // The row still claims to be an int32 while its value is text, so it contradicts
             // itself.
             runSql(file, "UPDATE save SET value = 'lots' WHERE key = 'goldStorage'");
         },
         "\"goldStorage\" holds a malformed int32 value 'lots'"},
        {"mine states as 12",
         [](const fs::path& file) {
             writeHealthySave(file, 3);
             // Type and value agree with each other here; only the type the game declares for this
             // key shows the row to be wrong.
             runSql(file, "UPDATE save SET type = 'int32', value = 12 WHERE key = 'mineStates'");
         },
         "\"mineStates\" holds int32 12 instead of boolList"},
        {"an owned skin saved as a number",
         [](const fs::path& file) {
             writeHealthySave(file, 3);
             runSql(file, "INSERT INTO save VALUES ('skin3', 'int32', 1)");
         },
         "\"skin3\""},
        {"save table of another shape",
         [](const fs::path& file) {
             runSql(file,
                    "CREATE TABLE save (key TEXT, value INTEGER); INSERT INTO save VALUES ('gold', 5);");
         },
         "other columns"},
        {"another program's database",
         [](const fs::path& file) {
             // A sound SQLite database, refused because its tables are not those of a save.
             runSql(file, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1);");
         },
         "other tables"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const fs::path save = caseFolder / "save.db";
        // The backup holds gold 7 and the healthy saves that get damaged hold 3, so the 7 read at
        // the end can only come from the backup.
        writeHealthySave(caseFolder / "healthy.db", 7);
        fs::rename(caseFolder / "healthy.db", withSuffix(save, ".backup-1"));
        c.make(save);
        // Taken before the store opens, since afterwards this path holds the restored save.
        const std::string original = readFile(save);
        const bool withWal = fs::exists(withSuffix(save, "-wal"));

        LogCapture log;
        SqliteSaveStore store(save, SD::keyTypes());

        const auto moved = movedAside(caseFolder.path());
        ASSERT_TRUE(moved);
        EXPECT_EQ(readFile(*moved), original);
        if (withWal) {
            EXPECT_EQ(readFile(withSuffix(*moved, "-wal")), "old wal");
            // The -shm is only an index of the -wal, which SQLite rebuilds on any open.
            EXPECT_TRUE(fs::exists(withSuffix(*moved, "-shm")));
        }
        // One line has to tell the whole story: which save, why it was refused, where it went and
        // what replaced it.
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0].text;
        // The space after the save's path matters: the moved file's path begins with the same
        // text, so without it that path alone would satisfy the check.
        for (const std::string& part : {save.string() + " ", moved->string(), std::string(c.why),
                                        "restored backup " + withSuffix(save, ".backup-1").string()})
            EXPECT_NE(line.find(part), std::string::npos) << line << " lacks " << part;
        EXPECT_EQ(store.get(SD::KEY_GOLD.text()), SaveValue(7));
        // Restoring copies the backup and leaves it in place for another time.
        EXPECT_TRUE(fs::exists(withSuffix(save, ".backup-1")));
    }
}

TEST_F(SqliteSaveStoreTest, WithoutAHealthyBackupABadFileIsKeptAsideAndTheSaveStartsFresh) {
    writeFile(file, "");
    // A backup that is itself damaged must be passed over. Its presence still makes the empty save
    // count as a loss, unlike the empty save without backups further down.
    writeFile(withSuffix(file, ".backup-1"), "a backup gone bad");
    LogCapture log;
    SqliteSaveStore store(file, SD::keyTypes());
    EXPECT_TRUE(movedAside(folder.path()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("starting a fresh save")) << log.lines()[0].text;
    EXPECT_FALSE(store.exists(SD::KEY_GOLD.text()));
    store.put(SD::KEY_GOLD.text(), 9);
    store.commit();
    EXPECT_EQ(onDisk(file, SD::KEY_GOLD.text()), 9);
}

// One setting of the wrong type must not cost a hundred mines when there is no backup to go back to.
TEST_F(SqliteSaveStoreTest, WithoutAHealthyBackupValuesOfTheWrongTypeAreResetAndTheRestPlays) {
    {
        SqliteSaveStore store(file, SD::keyTypes());
        store.put(SD::KEY_GOLD.text(), 5000);
        store.put(SD::KEY_MINESTATES.text(), std::vector<bool>(100, true));
        store.put(SD::KEY_SFX.text(), false);
        store.put(SD::KEY_FORGEMASTERLV.text(), 12);
        store.commit();
    }
    // Two kinds of fault: the first row is a proper int32 where a bool belongs, the second keeps
    // its type but holds text.
    runSql(file,
           "UPDATE save SET type = 'int32', value = 5 WHERE key = 'sfxEnabled';"
           "UPDATE save SET value = 'lots' WHERE key = 'forgeMasterLv'");
    const std::string original = readFile(file);
    {
        LogCapture log;
        SqliteSaveStore store(file, SD::keyTypes());
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0].text;
        const std::optional<fs::path> kept = movedAside(folder.path());
        ASSERT_TRUE(kept) << line;
        // The file set aside is the one from before the reset, so the wrong values can still be
        // looked up there.
        EXPECT_EQ(readFile(*kept), original);
        for (const std::string& part : {file.string() + " ", kept->string(), std::string("\"sfxEnabled\""),
                                        std::string("\"forgeMasterLv\""), std::string("default")})
            EXPECT_NE(line.find(part), std::string::npos) << line << " lacks " << part;
        EXPECT_EQ(store.get(SD::KEY_MINESTATES.text()), SaveValue(std::vector<bool>(100, true)));
        EXPECT_EQ(store.get(SD::KEY_GOLD.text()), SaveValue(5000));
        // A reset value reads as absent, which leaves the default to the caller.
        EXPECT_FALSE(store.exists(SD::KEY_SFX.text()));
        EXPECT_FALSE(store.exists(SD::KEY_FORGEMASTERLV.text()));
    }
    // The reset must reach the disk, or the next start would find the same faults and set the save
    // aside again. The silent second opening below confirms it.
    EXPECT_EQ(onDisk(file, SD::KEY_SFX.text()), std::nullopt);
    LogCapture again;
    SqliteSaveStore store(file, SD::keyTypes());
    EXPECT_TRUE(again.lines().empty()) << again.lines()[0].text;
}

// A kill during a new save's first write leaves an empty file, maybe with a journal: nothing was lost.
TEST_F(SqliteSaveStoreTest, AnEmptySaveWithNoBackupsIsANewGameWithoutAWord) {
    writeFile(file, "");
    writeFile(withSuffix(file, "-journal"), std::string(512, '\0'));
    LogCapture log;
    SqliteSaveStore store(file, SD::keyTypes());
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    EXPECT_FALSE(movedAside(folder.path()));
    store.put(SD::KEY_GOLD.text(), 9);
    store.commit();
    EXPECT_EQ(onDisk(file, SD::KEY_GOLD.text()), 9);
}

TEST_F(SqliteSaveStoreTest, AMissingSaveIsANewGameUnlessBackupsExist) {
    {
        LogCapture log;
        SqliteSaveStore store(file, SD::keyTypes());
        EXPECT_TRUE(log.lines().empty());
        store.put(SD::KEY_GOLD.text(), 5);
        // No commit comes first, so the backup has to take in the pending write itself.
        store.backup();
    }
    fs::remove(file);
    // A restore that was cut short leaves its scratch copy behind; it must not get in the way.
    writeFile(withSuffix(file, ".restoring"), "half a copy");
    LogCapture log;
    SqliteSaveStore store(file, SD::keyTypes());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("it is missing")) << log.lines()[0].text;
    // With the save missing there is nothing to set aside, even though a backup is restored.
    EXPECT_FALSE(movedAside(folder.path()));
    EXPECT_EQ(store.get(SD::KEY_GOLD.text()), SaveValue(5));
    EXPECT_FALSE(fs::exists(withSuffix(file, ".restoring")));
}

// The second pass overwrites the fresh save left by the first and ruins it again moments later, so
// the new name must differ even when the two come close together.
TEST_F(SqliteSaveStoreTest, ASecondBadFileNeverOverwritesTheFirstOneMovedAside) {
    for (const char* content : {"first bad file", "second bad file"}) {
        writeFile(file, content);
        SqliteSaveStore store(file);
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().rfind("save.db.corrupt-", 0) == 0)
            kept.push_back(readFile(entry.path()));
    // A directory lists its entries in no fixed order, so they are sorted before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad file", "second bad file"}));
}

TEST_F(SqliteSaveStoreTest, BackupsRollNewestFirstAndUnmarkedOnesNeverPushOutTheNewestMarkedOne) {
    struct Case {
        const char* name;
        std::vector<bool> marks;  // one backup per entry, of gold 1, 2, 3...
        std::vector<int> golds;   // then in backup-1, -2, -3
    };
    // Three backups are kept. With only the first marked, the fourth pushes out 2 and not 1,
    // leaving 4, 3, 1, and the sixth leaves 6, 5, 1. Once 3 is marked as well, 1 loses its
    // protection and the end is 6, 5, 3.
    const std::vector<Case> cases = {
        {"unmarked only", {false, false, false, false}, {4, 3, 2}},
        {"marked only", {true, true, true, true, true}, {5, 4, 3}},
        {"a marked one, then many launches", {true, false, false, false, false, false}, {6, 5, 1}},
        {"a newer marked one takes over", {true, false, true, false, false, false}, {6, 5, 3}},
        {"the marked one rolls until it is last", {false, false, true, false}, {4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const fs::path save = caseFolder / "save.db";
        {
            SqliteSaveStore store(save);
            for (std::size_t i = 0; i < c.marks.size(); ++i) {
                // Gold serves as the backup's serial number, counted from 1, so the value read
                // later tells which backup it is.
                store.put("gold", static_cast<int>(i) + 1);
                EXPECT_TRUE(store.backup(c.marks[i]));
            }
        }
        EXPECT_FALSE(fs::exists(withSuffix(save, ".backup-4")));
        EXPECT_FALSE(fs::exists(withSuffix(save, ".backup-new")));
        for (int n = 1; n <= 3; ++n) {
            const fs::path backup = withSuffix(save, ".backup-" + std::to_string(n));
            EXPECT_EQ(findSaveDamage(backup, {}), std::nullopt);
            EXPECT_EQ(SqliteSaveStore(backup).get("gold"), SaveValue(c.golds[n - 1])) << "backup-" << n;
            // Gold minus one is the index of the mark: a last backup with gold 1 must carry the
            // first mark.
            EXPECT_EQ(SqliteSaveStore::isMarkedBackup(backup), c.marks[c.golds[n - 1] - 1]) << n;
        }
    }
}

TEST_F(SqliteSaveStoreTest, ABadSaveIsReplacedByTheNewestHealthyBackup) {
    struct Case {
        bool newestBackupDamaged;
        const char* restored;
        int gold;
    };
    // The lost save held 3 and the backups hold 2 and 1, so the gold read back shows which of them
    // was used.
    for (const Case& c : {Case{false, ".backup-1", 2}, Case{true, ".backup-2", 1}}) {
        SCOPED_TRACE(c.restored);
        TempFolder caseFolder;
        const fs::path save = caseFolder / "save.db";
        {
            SqliteSaveStore store(save);
            store.put("gold", 1);
            store.backup();
            store.put("gold", 2);
            store.backup();
            store.put("gold", 3);
            store.commit();
        }
        writeFile(save, "garbage");
        if (c.newestBackupDamaged) writeFile(withSuffix(save, ".backup-1"), "garbage");

        LogCapture log;
        SqliteSaveStore store(save);
        EXPECT_EQ(store.get("gold"), SaveValue(c.gold));
        // Passing over a damaged backup adds no line of its own.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("restored backup " + withSuffix(save, c.restored).string()));
        EXPECT_TRUE(fs::exists(withSuffix(save, c.restored)));
    }
}

TEST_F(SqliteSaveStoreTest, ASecondStoreOnTheSameSaveIsRefusedBeforeItTouchesTheFile) {
    writeFile(file, "not a database yet");
    {
        // Stands in for another running store. The file is deliberately no database: if the store
        // looked at it before taking the lock, it would move a file that someone else is using.
        SaveLock held(file);
        try {
            SqliteSaveStore second(file);
            ADD_FAILURE() << "a second store opened a held save";
        } catch (const SaveStoreError& error) {
            EXPECT_NE(std::string(error.what()).find("in use by another goldforge"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(readFile(file), "not a database yet");
        EXPECT_FALSE(movedAside(folder.path()));
    }
    // With the lock released, the same file is judged and set aside as usual.
    SqliteSaveStore afterwards(file);
    EXPECT_TRUE(movedAside(folder.path()));
}

TEST_F(SqliteSaveStoreTest, APlaceWhereTheSaveCannotBeKeptThrowsNamingIt) {
    writeFile(folder / "file.txt", "a file, not a folder");
    fs::create_directory(folder / "folder.db");
    // Each path to open is paired with the one the error must name: what actually stands in the
    // way, even when it lies two levels above the save.
    const std::vector<std::pair<fs::path, fs::path>> cases = {
        {folder / "file.txt" / "save.db", folder / "file.txt"},
        {folder / "file.txt" / "deeper" / "save.db", folder / "file.txt"},
        {folder / "folder.db", folder / "folder.db"},
    };
    for (const auto& [save, named] : cases) {
        try {
            SqliteSaveStore store(save);
            ADD_FAILURE() << "no error for " << save;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace gf

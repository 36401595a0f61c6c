#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

using Dictionary = IntDictionary;

void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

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
        store.put("retyped", 41);
        for (const auto& [key, value] : cases) store.put(key, value);
        for (const auto& [key, value] : cases) EXPECT_EQ(store.get(key), value) << key;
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
        store.remove("never");
        store.put("kept", 1);
        store.put("removed", 2);
        store.remove("removed");
    }
    SqliteSaveStore reopened(file);
    EXPECT_FALSE(reopened.exists("removed"));
    EXPECT_EQ(reopened.get("kept"), SaveValue(1));
}

TEST(SqliteSaveStoreDeathTest, ASaveThatReturnedSurvivesTheProgramDying) {
    TempFolder folder;
    const fs::path file = folder / "save.db";
    EXPECT_EXIT(
        {
            SqliteSaveStore store(file);
            store.put("goldStorage", 1234);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(SqliteSaveStore(file).get("goldStorage"), SaveValue(1234));
}

TEST_F(SqliteSaveStoreTest, HandWrittenValuesDecodeStrictlyAndMalformedOnesReadAsAbsent) {
    struct Row {
        const char* type;
        const char* valueSql;
        std::optional<SaveValue> expected;
    };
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
    std::string sql;
    for (std::size_t i = 0; i < rows.size(); ++i)
        sql += "INSERT INTO save VALUES ('row" + std::to_string(i) + "', '" + rows[i].type + "', " +
               rows[i].valueSql + ");";
    runSql(file, sql);

    SqliteSaveStore store(file);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string key = "row" + std::to_string(i);
        LogCapture log;
        EXPECT_EQ(store.get(key), rows[i].expected) << rows[i].type << " " << rows[i].valueSql;
        EXPECT_EQ(log.count(LogLevel::Error), rows[i].expected ? 0 : 1) << rows[i].valueSql;
        if (!rows[i].expected) {
            EXPECT_TRUE(log.contains("\"" + key + "\"")) << rows[i].valueSql;
        }
    }
}

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& scratch)> make;
    bool withCompanions;
};

TEST_F(SqliteSaveStoreTest, MovesADamagedFileAsideWithItsCompanionsAndStartsFresh) {
    const std::vector<DamagedFile> cases = {
        {"garbage",
         [](const fs::path& file, const fs::path&) {
             writeFile(file, std::string(3000, 'x') + "not a database");
         },
         true},
        {"truncated database",
         [](const fs::path& file, const fs::path& scratch) {
             {
                 SqliteSaveStore full(scratch);
                 for (int i = 0; i < 300; ++i)
                     full.put("key" + std::to_string(i), std::vector<bool>(100, true));
             }
             const std::string bytes = readFile(scratch);
             writeFile(file, bytes.substr(0, bytes.size() / 2));
         },
         false},
        {"database with a scribbled page",
         [](const fs::path& file, const fs::path& scratch) {
             {
                 SqliteSaveStore full(scratch);
                 for (int i = 0; i < 300; ++i)
                     full.put("key" + std::to_string(i), std::vector<bool>(100, true));
             }
             std::string bytes = readFile(scratch);
             bytes.replace(bytes.size() / 2, 4096, 4096, '\xab');
             writeFile(file, bytes);
         },
         false},
        {"save table of another shape",
         [](const fs::path& file, const fs::path&) {
             runSql(file,
                    "CREATE TABLE save (key TEXT, value INTEGER); INSERT INTO save VALUES ('gold', 5);");
         },
         false},
        {"another program's database",
         [](const fs::path& file, const fs::path&) {
             runSql(file, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1);");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const fs::path save = caseFolder / "save.db";
        c.make(save, caseFolder / "scratch.db");
        if (c.withCompanions) {
            writeFile(withSuffix(save, "-wal"), "old wal");
            writeFile(withSuffix(save, "-shm"), "old shm");
        }
        const std::string original = readFile(save);

        LogCapture log;
        SqliteSaveStore store(save);

        const auto moved = movedAside(caseFolder.path());
        ASSERT_TRUE(moved);
        EXPECT_EQ(readFile(*moved), original);
        if (c.withCompanions) {
            EXPECT_EQ(readFile(withSuffix(*moved, "-wal")), "old wal");
            // The -shm is only an index of the -wal, which SQLite rebuilds on any open.
            EXPECT_TRUE(fs::exists(withSuffix(*moved, "-shm")));
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(save.string() + " "), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(moved->string()), std::string::npos) << log.lines()[0].text;

        EXPECT_FALSE(store.exists("key0"));
        EXPECT_FALSE(store.exists("gold"));
        store.put("gold", 9);
        EXPECT_EQ(store.get("gold"), SaveValue(9));
    }
}

TEST_F(SqliteSaveStoreTest, ASecondBadFileNeverOverwritesTheFirstOneMovedAside) {
    for (const char* content : {"first bad file", "second bad file"}) {
        writeFile(file, content);
        SqliteSaveStore store(file);
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().rfind("save.db.corrupt-", 0) == 0)
            kept.push_back(readFile(entry.path()));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad file", "second bad file"}));
}

TEST_F(SqliteSaveStoreTest, AnEmptyFileIsAFreshSave) {
    writeFile(file, "");
    LogCapture log;
    {
        SqliteSaveStore store(file);
        store.put("gold", 3);
    }
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(movedAside(folder.path()));
    EXPECT_EQ(SqliteSaveStore(file).get("gold"), SaveValue(3));
}

TEST_F(SqliteSaveStoreTest, BackupsKeepTheLastThreeNewestFirst) {
    {
        SqliteSaveStore store(file);
        for (int gold = 1; gold <= 4; ++gold) {
            store.put("gold", gold);
            EXPECT_TRUE(store.backup());
        }
    }
    EXPECT_FALSE(fs::exists(withSuffix(file, ".backup-4")));
    for (int n = 1; n <= 3; ++n) {
        SqliteSaveStore copy(withSuffix(file, ".backup-" + std::to_string(n)));
        EXPECT_EQ(copy.get("gold"), SaveValue(5 - n)) << "backup-" << n;
    }
}

TEST_F(SqliteSaveStoreTest, ABadSaveIsReplacedByTheNewestHealthyBackup) {
    struct Case {
        bool newestBackupDamaged;
        const char* restored;
        int gold;
    };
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
        }
        writeFile(save, "garbage");
        if (c.newestBackupDamaged) writeFile(withSuffix(save, ".backup-1"), "garbage");

        LogCapture log;
        SqliteSaveStore store(save);
        EXPECT_EQ(store.get("gold"), SaveValue(c.gold));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("restoring backup " + withSuffix(save, c.restored).string()));
        EXPECT_TRUE(fs::exists(withSuffix(save, c.restored)));
    }
}

TEST_F(SqliteSaveStoreTest, APlaceWhereTheSaveCannotBeKeptThrowsNamingIt) {
    writeFile(folder / "file.txt", "a file, not a folder");
    fs::create_directory(folder / "folder.db");
    const std::vector<std::pair<fs::path, fs::path>> cases = {
        {folder / "file.txt" / "save.db", folder / "file.txt"},
        {folder / "file.txt" / "deeper" / "save.db", folder / "file.txt"},
        {folder / "folder.db", folder / "folder.db"},
    };
    for (const auto& [save, named] : cases) {
        try {
            SqliteSaveStore store(save);
            ADD_FAILURE() << "no error for " << save;
        } catch (const SaveStoreError& error) {
            EXPECT_NE(std::string(error.what()).find(named.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace gf

/*
 * Runs exportSave and importSave on real SQLite files, in temporary folders that stand for two
 * machines and what is carried between them. play() writes a save and closes it, the transfer
 * runs, and goldIn() reads back which save ended up where. The refusal tests take the error text
 * through messageOf() and then check that the save still holds what it did. A store left open on
 * the save makes both functions refuse.
 */
#include "platform/SaveTransfer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SD.h"
#include "platform/RunSql.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// A game played on `file` until it holds this much gold, with enough rows to span several pages.
void play(const fs::path& file, int gold) {
    SqliteSaveStore store(file, SD::keyTypes());
    store.put(SD::KEY_GOLD.text(), gold);
    store.put(SD::KEY_MINESTATES.text(), std::vector<bool>(gold % 7 + 1, true));
    store.put(SD::KEY_STATS_TIMEPLAYED.text(), std::int64_t{gold} * 60);
    for (int i = 0; i < 200; ++i) store.put("filler" + std::to_string(i), std::vector<bool>(100, true));
    store.commit();
}

// Gives -1 when there is no gold row, a value no test expects, so the comparison fails.
std::int32_t goldIn(const fs::path& file) {
    SqliteSaveStore store(file, SD::keyTypes());
    auto gold = store.get(SD::KEY_GOLD.text());
    return gold ? std::get<std::int32_t>(*gold) : -1;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so lists can be compared only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// Returns an empty string when nothing is thrown, so a search for part of the message fails then
// too. Exceptions not derived from std::runtime_error pass through and fail the test.
std::string messageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

class SaveTransferTest : public ::testing::Test {
  protected:
    // Declared before the paths built from them, since members are initialised in order of
    // declaration.
    TempFolder here, there, carried;
    fs::path save = here / "save.db";
    fs::path otherSave = there / "save.db";
    fs::path file = carried / "goldforge-save.db";
};

TEST_F(SaveTransferTest, ASaveCarriedToAnotherMachineArrivesWholeAndTheSaveItReplacedIsKept) {
    play(save, 1234);
    exportSave(save, file, SD::keyTypes());
    EXPECT_EQ(namesIn(carried.path()), std::vector<std::string>{"goldforge-save.db"})
        << "one file that stands alone";

    play(otherSave, 5);
    // The temporary store closes at the end of this statement, before the backup is read and the
    // import starts.
    SqliteSaveStore(otherSave, SD::keyTypes()).backup();
    const std::string backup = readFile(there / "save.db.backup-1");
    const std::optional<fs::path> kept = importSave(otherSave, file, SD::keyTypes());

    EXPECT_EQ(goldIn(otherSave), 1234);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent_path(), there.path());
    EXPECT_TRUE(kept->filename().string().starts_with("save.db.before-import-")) << *kept;
    EXPECT_EQ(goldIn(*kept), 5) << "the replaced save opens as a save of its own";
    EXPECT_EQ(readFile(there / "save.db.backup-1"), backup) << "the rolling backups are not touched";
    EXPECT_FALSE(fs::exists(there / "save.db.backup-2"));
    EXPECT_EQ(goldIn(file), 1234) << "the carried file is still there to import elsewhere";
}

TEST_F(SaveTransferTest, NeitherRunsWhileAGamePlaysTheSave) {
    play(save, 40);
    play(file, 99);
    {
        // Keeps the save open until the block ends, so that goldIn() below opens it only after
        // this store has closed.
        SqliteSaveStore playing(save, SD::keyTypes());
        EXPECT_NE(messageOf([&] { exportSave(save, carried / "out.db", SD::keyTypes()); }).find("in use"),
                  std::string::npos);
        EXPECT_NE(messageOf([&] { importSave(save, file, SD::keyTypes()); }).find("in use"),
                  std::string::npos);
    }
    EXPECT_FALSE(fs::exists(carried / "out.db"));
    EXPECT_EQ(goldIn(save), 40);
}

TEST_F(SaveTransferTest, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"0 bytes", [](const fs::path& f) { writeFile(f, ""); }, "empty"},
        {"not a database", [](const fs::path& f) { writeFile(f, std::string(5000, 'x')); }, "not a database"},
        {"truncated",
         [](const fs::path& f) {
             play(f, 3);
             std::string bytes = readFile(f);
             // The first half keeps the header at the start of the file, so the refusal expected
             // here differs from the one for the file of x's.
             writeFile(f, bytes.substr(0, bytes.size() / 2));
         },
         "usable"},
        {"gold as text",
         [](const fs::path& f) {
             play(f, 3);
             // An UPDATE that matches no row also returns SQLITE_OK, so this key has to be the one
             // play() writes for gold.
             runSql(f, "UPDATE save SET value = 'lots' WHERE key = 'goldStorage'");
         },
         "goldStorage"},
        {"another program's database", [](const fs::path& f) { runSql(f, "CREATE TABLE notes (text)"); },
         "other tables"},
        {"a database with nothing in it", [](const fs::path& f) { runSql(f, "PRAGMA user_version = 3"); },
         "holds no save"},
    };
    play(save, 77);
    const std::vector<std::string> before = namesIn(here.path());
    const std::string bytes = readFile(save);
    for (const Case& c : cases) {
        // Each maker has to start without the previous case's file, or runSql() would open its
        // damaged remains. On the first round there is nothing to remove, which is no error.
        fs::remove(file);
        c.make(file);
        const std::string message = messageOf([&] { importSave(save, file, SD::keyTypes()); });
        EXPECT_NE(message.find(c.why), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find("nothing was changed"), std::string::npos) << c.name << ": " << message;
        // Equal names mean that a refused import left no before-import copy behind.
        EXPECT_EQ(namesIn(here.path()), before) << c.name;
        EXPECT_EQ(readFile(save), bytes) << c.name;
    }
}

TEST_F(SaveTransferTest, ExportRefusesWhatIsNoSaveOrWouldOverwriteTheSave) {
    EXPECT_NE(messageOf([&] { exportSave(save, file, SD::keyTypes()); }).find("no save"), std::string::npos);
    play(save, 8);
    // The extra "." spells the same file differently, so comparing the path texts alone would miss
    // it.
    EXPECT_NE(
        messageOf([&] { exportSave(save, here / "." / "save.db", SD::keyTypes()); }).find("the save's own files"),
        std::string::npos);
    EXPECT_NE(messageOf([&] {
                  exportSave(save, carried / "no such folder" / "x.db", SD::keyTypes());
              }).find("cannot export to"),
              std::string::npos);
    EXPECT_EQ(goldIn(save), 8);
}

TEST_F(SaveTransferTest, ImportOnAFreshMachineOrOverADamagedSaveInstallsTheFile) {
    play(file, 300);
    // Nothing creates this folder beforehand, so the import has to make it.
    const fs::path fresh = there / "never played" / "save.db";
    EXPECT_EQ(importSave(fresh, file, SD::keyTypes()), std::nullopt);
    EXPECT_EQ(goldIn(fresh), 300);

    // The old save cannot be read as a database, and the import still has to set it aside and
    // succeed.
    writeFile(save, std::string(5000, 'x'));
    const std::optional<fs::path> kept = importSave(save, file, SD::keyTypes());
    ASSERT_TRUE(kept);
    EXPECT_EQ(readFile(*kept), std::string(5000, 'x')) << "a damaged save is kept byte for byte";
    EXPECT_EQ(goldIn(save), 300);
}

}  // namespace
}  // namespace gf

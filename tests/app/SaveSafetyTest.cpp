// The real game against damaged saves, places where no save can be kept, and a second game on one save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "core/SD.h"
#include "platform/RunSql.h"
#include "platform/SaveFileCheck.h"
#include "platform/SaveFiles.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// Makes a small valid save holding just the gold and the mines, all of them owned. The store is
// closed on return, so the file can then be renamed, damaged or opened by a game.
void writeSave(const fs::path& file, int gold, int mines = 1) {
    SqliteSaveStore store(file, SD::keyTypes());
    store.put(SD::KEY_GOLD.text(), gold);
    store.put(SD::KEY_MINESTATES.text(), std::vector<bool>(mines, true));
    store.commit();
}

// Lists the saves the game has set aside, told by ".corrupt-" in the name. Their -wal and -shm
// companions are skipped, so one save moved with its side files still counts as one.
std::vector<fs::path> filesMovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

// A value of the one-line JSON summary.
std::optional<long> summaryValue(const std::string& out, const std::string& key) {
    // The quotes and colon are part of the label, so "gold" cannot match inside a longer key. From
    // "gold": 7, the number is read up to the comma; a value that is not a number makes stol
    // throw.
    const std::string label = "\"" + key + "\": ";
    const std::size_t at = out.find(label);
    if (at == std::string::npos) return std::nullopt;
    return std::stol(out.substr(at + label.size()));
}

// The arguments go straight into the launch as a list, so the path needs no quoting here. Callers
// may still set the privilege or file size fields on the result.
GameLaunch headless(const fs::path& save, const std::string& seconds) {
    return {{"--headless", "--seconds", seconds, "--save", save.string()}};
}

// One way to spoil a save. The name labels failures, and make gets the whole folder too, for cases
// that need a second file beside the save.
struct Damage {
    const char* name;
    std::function<void(const fs::path& save, const TempFolder& folder)> make;
};

// Each case damages save.db, puts a healthy backup with 7 gold beside it and starts the game for
// zero seconds. The summary must then show 7, which tells the backup from the 3 gold of the
// spoiled saves, and the bytes set aside must equal those read before the run.
TEST(SaveSafetyTest, ADamagedSaveIsKeptAsideWholeAndTheBackupPlayedWithOneLineSayingSo) {
    const std::vector<Damage> cases = {
        {"0 bytes", [](const fs::path& save, const TempFolder&) { writeFile(save, ""); }},
        {"missing beside backups", [](const fs::path&, const TempFolder&) {}},
        {"random bytes",
         [](const fs::path& save, const TempFolder&) {
             // A fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 random(5);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             writeFile(save, bytes);
         }},
        {"gold as text",
         [](const fs::path& save, const TempFolder&) {
             writeSave(save, 3);
             // The file stays a sound database with the right table; only the type of one value is
             // wrong, so a check of the file structure alone would not notice.
             runSql(save, "UPDATE save SET value = 'plenty' WHERE key = 'goldStorage'");
         }},
        {"another program's -wal beside it",
         [](const fs::path& save, const TempFolder& folder) {
             writeSave(save, 3);
             // A -wal only ever belongs to the file it was written for; this one is of a scores table.
             sqlite3* db = nullptr;
             const fs::path other = folder / "other.db";
             sqlite3_open(other.c_str(), &db);
             // With automatic checkpoints off, the 2000 rows stay in the -wal instead of being
             // moved into other.db.
             sqlite3_exec(db,
                          "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE scores (x);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO scores SELECT i FROM n;",
                          nullptr, nullptr, nullptr);
             // The copy has to come before the close: when its last connection closes, SQLite
             // checkpoints the -wal and deletes it.
             fs::copy_file(withSuffix(other, "-wal"), withSuffix(save, "-wal"));
             sqlite3_close(db);
         }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path save = folder / "save.db";
        c.make(save, folder);
        writeSave(folder / "healthy.db", 7);
        // Renamed only after writeSave has closed the store, so the backup is one complete file.
        fs::rename(folder / "healthy.db", withSuffix(save, ".backup-1"));
        // Noted before the run, because the game puts the restored backup at this same path. A 0
        // byte save counts as present; only the "missing" case does not.
        const bool present = fs::exists(save);
        const std::string original = present ? readFile(save) : "";

        const GameExit run = runGameBinary(headless(save, "0"));

        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(summaryValue(run.out, "gold"), 7) << run.out;
        EXPECT_NE(run.err.find("restored backup " + withSuffix(save, ".backup-1").string()),
                  std::string::npos)
            << run.err;
        // Counting line ends proves that the restore message is the only thing on standard error.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        const auto moved = filesMovedAside(folder.path());
        ASSERT_EQ(moved.size(), present ? 1u : 0u);
        if (present) {
            EXPECT_EQ(readFile(moved[0]), original);
        }
    }
}

// Each case prepares a folder the game cannot keep a save in. The run must end by itself with code
// 1, print no summary, and give one line that names the folder and the cause. The save already
// there must not be set aside as damaged, since the fault lies with the place.
TEST(SaveSafetyTest, APlaceWhereNoSaveCanBeKeptEndsTheGameWithOneMessageAndExitCode1) {
    struct Case {
        const char* name;
        std::function<GameLaunch(const fs::path& save)> prepare;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"a read-only folder",
         [](const fs::path& save) {
             writeSave(save, 7);
             // The save is written first, as the folder takes no new files after this. No write
             // bit is left for anyone, which also stops the journal and lock files a game creates
             // beside its save.
             fs::permissions(save.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read | fs::perms::others_exec);
             GameLaunch launch = headless(save, "60");
             // Permission bits do not hold back root, so without this the case would not fail when
             // the tests run as root.
             launch.unprivileged = true;
             return launch;
         },
         "Permission denied"},
        {"a full disk",
         [](const fs::path& save) {
             writeSave(save, 7, 100);
             // The journal outgrows the limit after a handful of commits, which follow the real clock:
             // the run is long enough that a fast build still makes them.
             GameLaunch launch = headless(save, "360000");
             // The limit binds only the child; writeSave above has already finished in the test's
             // own process.
             launch.fileSizeLimit = 36 * 1024;
             return launch;
         },
         "cannot save to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder top;
        // Reachable by the unprivileged child, and writable only where a case allows it.
        fs::permissions(top.path(), fs::perms::all);
        const fs::path folder = top / "game";
        fs::create_directory(folder);
        const fs::path save = folder / "save.db";
        const GameLaunch launch = c.prepare(save);
        const GameExit run = runGameBinary(launch);
        // Write access comes back before the checks, since opening the save below creates files
        // beside it and TempFolder has to be able to empty the folder.
        fs::permissions(folder, fs::perms::owner_all);

        // Writing past a file size limit raises SIGXFSZ, which kills a process by default, so a
        // normal exit shows that the game got through to its own message.
        EXPECT_TRUE(run.exited) << "signal " << run.signal;
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(folder.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
        EXPECT_TRUE(filesMovedAside(folder).empty());
        if (fs::is_regular_file(save)) {
            EXPECT_EQ(findSaveDamage(save, SD::keyTypes()), std::nullopt);
            SqliteSaveStore kept(save, SD::keyTypes());
            // Commits made before the failure may have added gold, so 7 is the least the save can
            // hold, not the exact sum.
            EXPECT_GE(std::get<std::int32_t>(*kept.get(SD::KEY_GOLD.text())), 7);
        }
    }
}

// Plays one game in the background and starts another on the same save, which must be turned away
// with no summary. Killing the first afterwards also shows that the save survives an abrupt end.
TEST(SaveSafetyTest, ASecondGameOnASaveInPlayStopsAtOnceAndTouchesNothing) {
    TempFolder folder;
    const fs::path save = folder / "save.db";
    writeSave(save, 7);
    GameProcess first(headless(save, "10000000"));
    // The first game holds the save once it has opened it and started playing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The wait is bounded: if no -wal appears within 20 seconds the loop gives up, and the checks
    // below decide the test.
    while (!fs::exists(withSuffix(save, "-wal")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const GameExit second = runGameBinary(headless(save, "1"));
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("in use by another goldforge"), std::string::npos) << second.err;
    EXPECT_TRUE(second.out.empty());
    first.kill();
    // Death by SIGKILL proves the first game was still running, and so still held the save, when
    // the second was refused.
    EXPECT_EQ(first.wait().signal, SIGKILL);
    EXPECT_TRUE(filesMovedAside(folder.path()).empty());
    EXPECT_EQ(findSaveDamage(save, SD::keyTypes()), std::nullopt);
}

// Both values have a valid type, so the save loads and is not replaced; what counts is how the
// summary reports them. Three mines with none owned must read as 0, and the stored forge level of
// 1000 as 391.
TEST(SaveSafetyTest, TheSummaryShowsWhatATamperedSavePlays) {
    TempFolder folder;
    const fs::path save = folder / "save.db";
    {
        SqliteSaveStore store(save, SD::keyTypes());
        store.put(SD::KEY_MINESTATES.text(), std::vector<bool>{false, false, false});
        store.put(SD::KEY_FORGEMASTERLV.text(), 1000);
        store.commit();
    }
    const GameExit run = runGameBinary(headless(save, "1"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(summaryValue(run.out, "owned_mines"), 0) << run.out;
    // The top level, as shown.
    EXPECT_EQ(summaryValue(run.out, "forge_level"), 391) << run.out;
}

}  // namespace
}  // namespace gf

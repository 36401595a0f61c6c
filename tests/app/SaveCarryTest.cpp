/*
 * Runs the built goldforge binary to carry a save from one file to another, and checks what a
 * failed import or export says and leaves on disk. The first test goes through a shell command
 * line and compares the gold in the printed summaries. The other two fill a save directly through
 * SqliteSaveStore, close it at the end of a block, and then start the program under a file size
 * limit or without privileges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandOutput.h"
#include "app/GameProcess.h"
#include "core/SD.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// The exit code and what the program printed, standard error included.
CommandRun goldforge(const std::string& arguments) {
    // The shell splits this line, so callers put paths in single quotes; the redirect merges both
    // streams into one output.
    CommandRun run = runCommand(std::string(GOLDFORGE_BINARY) + " " + arguments + " 2>&1");
    // A wait status of 256 becomes exit code 1. A -1 is kept as it is, since unpacking it would
    // look like exit code 255.
    if (run.status != -1) run.status = WEXITSTATUS(run.status);
    return run;
}

std::string gold(const std::string& summary) {
    std::smatch match;
    // Without a match the whole summary comes back, so a failed comparison shows what was printed
    // instead of two equal blanks.
    return std::regex_search(summary, match, std::regex("\"gold\": [0-9]+")) ? match.str()
                                                                             : "no gold in " + summary;
}

// The save leaves one machine and arrives on another through the program itself, as a player does it.
TEST(SaveCarryTest, ExportAndImportThroughTheProgram) {
    TempFolder folder;
    const std::string home = '\'' + (folder / "home.db").string() + "'";
    const std::string away = '\'' + (folder / "away.db").string() + "'";
    const std::string carried = '\'' + (folder / "carried.db").string() + "'";
    const CommandRun played = goldforge("--headless --seconds 120 --seed 3 --save " + home);
    ASSERT_EQ(played.status, 0) << played.output;

    const CommandRun exported = goldforge("--save " + home + " --export " + carried);
    EXPECT_EQ(exported.status, 0) << exported.output;
    const CommandRun imported = goldforge("--save " + away + " --import " + carried);
    EXPECT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("is now the save"), std::string::npos) << imported.output;
    // Zero seconds leave no time to earn, so the gold shown is what the import brought.
    const CommandRun resumed = goldforge("--headless --seconds 0 --save " + away);
    EXPECT_EQ(gold(resumed.output), gold(played.output));

    // 3000 letters lack the header an SQLite file starts with, so this cannot pass for a save.
    writeFile(folder / "junk.db", std::string(3000, 'j'));
    const CommandRun refused =
        goldforge("--save " + away + " --import '" + (folder / "junk.db").string() + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("nothing was changed"), std::string::npos) << refused.output;
}

// An import the disk cannot hold names the file it was writing and why, and leaves nothing of itself.
TEST(SaveCarryTest, AnImportTheDiskCannotHoldLeavesNothingBehind) {
    TempFolder folder;
    const fs::path source = folder / "big.db", save = folder / "save.db";
    {
        SqliteSaveStore store(source, SD::keyTypes());
        store.put(SD::KEY_GOLD.text(), 1);
        // The rows have to make the source larger than the 64 KiB allowed below, or the import
        // would fit and succeed.
        for (int i = 0; i < 2000; ++i) store.put("filler" + std::to_string(i), std::vector<bool>(100, true));
        store.commit();
    }
    GameProcess game({{"--save", save.string(), "--import", source.string()}, false, 64 * 1024});
    const GameExit run = game.wait();
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find(save.string() + ".importing"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        // Only the source with its side files and the lock of the target may remain; a save.db or
        // save.db.importing fails here.
        EXPECT_TRUE(name.starts_with("big.db") || name == "save.db.lock") << name << " left behind";
    }
}

// An export into a folder the player may not write says so, naming the file, and writes nothing.
TEST(SaveCarryTest, AnExportIntoAFolderClosedToThePlayerSaysWhy) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path save = folder / "save.db", closed = folder / "closed";
    {
        SqliteSaveStore store(save, SD::keyTypes());
        store.put(SD::KEY_GOLD.text(), 1);
        store.commit();
    }
    // The test's own user made both files, so they are opened up for the unprivileged child, which
    // would otherwise fail on them before it reached the export.
    for (const fs::path& file : {save, fs::path(save.string() + ".lock")})
        fs::permissions(file, fs::perms::all);
    fs::create_directory(closed);
    // Read and execute let the child enter and list the folder; only the missing write bit stands
    // in the way of out.db.
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    GameLaunch launch{{"--save", save.string(), "--export", (closed / "out.db").string()}};
    launch.unprivileged = true;
    const GameExit run = runGameBinary(launch);
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find((closed / "out.db").string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(closed));
}

}  // namespace
}  // namespace gf

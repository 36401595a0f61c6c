/*
 * Runs the game binary without a window as a shell command and checks its exit code and what it
 * prints. runGame starts the command and hands back one of its two streams. The repeat tests play
 * the same arguments into two separate saves and compare the summaries with the wall time taken
 * out, then look for figures in the first one. The fixture makes a folder before each test and
 * removes it afterwards, so no save carries over.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "app/CommandOutput.h"
#include "app/SummaryText.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// The run's standard output, or with `errors` its standard error instead; the other stream goes to a
// scratch file.
std::string runGame(const std::string& arguments, int& status, bool errors = false) {
    const TempFolder scratch;
    const std::string other = " '" + (scratch / "other stream").string() + "'";
    // The shell applies redirections from left to right: 2>&1 first points standard error at the
    // captured stream, and only then does standard output move to the file. The other way round,
    // both would end in the file.
    CommandRun run = runCommand(std::string(GOLDFORGE_BINARY) + " " + arguments +
                                (errors ? " 2>&1 >" + other : " 2>" + other));
    // This is a wait status, not an exit code: callers compare it with 0 or unpack it with
    // WEXITSTATUS.
    status = run.status;
    return run.output;
}

class HeadlessRunTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("goldforge-headless-" + std::to_string(::getpid()));
};

TEST_F(HeadlessRunTest, TheSameSeedSaveAndClockGiveTheSameSummary) {
    // The run's clock starts at --now and moves with game time; the save was left 7.5 minutes before.
    auto summary = [&](const std::string& save) {
        int status = 0;
        std::string out =
            runGame("--headless --seconds 240 --seed 5 --now 2026-03-01T08:30 --away 7.5 --ads --save '" +
                        (folder / save).string() + "'",
                    status);
        EXPECT_EQ(status, 0);
        // Everything but the wall-clock time must repeat.
        return withoutWallTime(out);
    };
    // Each run gets a save name of its own, so the second starts anew instead of playing on from
    // the first.
    std::string first = summary("a.db");
    EXPECT_EQ(first, summary("b.db"));
    // 240 seconds at 60 frames each give 14400. A key listed without a number only has to be
    // present.
    for (const char* key :
         {"\"game_seconds\": 240.000", "\"frames\": 14400",
          "\"gold\": ", "\"forge_gold\": ", "\"belt_total\": ", "\"forge_level\": 1", "\"owned_mines\": 1",
          "\"dwarves\": 1", "\"gold_piles\": ", "\"ingots\": ", "\"floating_texts\": ", "\"sound_objects\": ",
          // One mine away 7.5 minutes is paid the floor; nobody watched an ad.
          "\"idle_paid\": 10", "\"ads_watched\": 0"})
        EXPECT_NE(first.find(key), std::string::npos) << key << " in " << first;
}

// The autoplayer buys through the same controls every run, so its runs repeat too.
TEST_F(HeadlessRunTest, AutoplayRepeatsAndReportsWhatItBought) {
    auto summary = [&](const std::string& save) {
        int status = 0;
        std::string out = runGame(
            "--headless --seconds 600 --seed 5 --autoplay --save '" + (folder / save).string() + "'", status);
        EXPECT_EQ(status, 0);
        return withoutWallTime(out);
    };
    std::string first = summary("a.db");
    EXPECT_EQ(first, summary("b.db"));
    // The matches point into `first`, which must stay unchanged while they are read.
    std::smatch bought;
    ASSERT_TRUE(std::regex_search(
        first, bought,
        std::regex("\"owned_mines\": ([0-9]+), \"purchases\": \\{\"mines\": ([0-9]+), "
                   "\"forge_levels\": [0-9]+, \"cards\": ([0-9]+), \"abilities\": [0-9]+, "
                   "\"skins\": [0-9]+, \"ads_watched\": 0\\}, \"idle_paid\": 0, \"cards_left\": ([0-9]+), "
                   "\"skin\": -1")))
        << first;
    EXPECT_GT(std::stoi(bought[2]), 0) << first;
    EXPECT_EQ(std::stoi(bought[1]), std::stoi(bought[2]) + 1) << "one mine comes with the game";
    // If 4 cards were bought, 30 must be left.
    EXPECT_EQ(std::stoi(bought[3]) + std::stoi(bought[4]), 34) << "every copy is in the deck or was bought";
}

TEST_F(HeadlessRunTest, BadArgumentsAndAnUnusableSaveFolderFailWithTheirOwnCodes) {
    int status = 0;
    runGame("--headless --seconds soon", status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // A plain file stands where the save's folder should be, which stops even root, whom folder
    // permissions would not.
    std::FILE* file = std::fopen((folder / "file").c_str(), "w");
    std::fclose(file);
    runGame("--headless --seconds 1 --save '" + (folder / "file" / "save.db").string() + "'", status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(HeadlessRunTest, ABrokenCardListPlaysAnEmptyDeckAndAnUnreadableOneIsRefused) {
    std::FILE* file = std::fopen((folder / "cards.xml").c_str(), "w");
    std::fputs("<CardDatabase>\n  <Cards><Card><Amount>lots</Amount></Card></Cards>\n</CardDatabase>\n",
               file);
    std::fclose(file);
    int status = 0;
    const std::string save = " --save '" + (folder / "save.db").string() + "'";
    const std::string errors = runGame(
        "--headless --seconds 1 --cards '" + (folder / "cards.xml").string() + "'" + save, status, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    // Two spaces, <Cards> and <Card> fill columns 1 to 15 of the second line, so <Amount> opens at
    // 16.
    EXPECT_NE(errors.find("cards.xml: line 2, column 16: <Amount> holds \"lots\""), std::string::npos)
        << errors;

    runGame("--headless --seconds 1 --cards '" + (folder / "none.xml").string() + "'" + save, status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace gf

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/SummaryText.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// Two hours of a new game played by the autoplayer, with ads and back from time away, from a fixed seed
// and clock. Its timeline is checked in, so every change that moves what the game computes shows up as a
// reviewed diff of that file, at the row where the economy moved.
const fs::path goldenFile = fs::path(GOLDFORGE_SOURCE_DIR) / "tests/app/GoldenRun.csv";
const std::vector<std::string> runArguments = {
    "--headless", "--autoplay",       "--ads",  "--seconds", "7200", "--seed", "5",
    "--now",      "2026-03-01T08:30", "--away", "7.5"};

TEST(GoldenRunTest, AnAutoplayedRunFromANewGameWritesTheCheckedInTimelineLineByLine) {
    TempFolder folder;
    std::vector<std::string> args = runArguments;
    args.insert(args.end(),
                {"--save", (folder / "save.db").string(), "--timeline", (folder / "run.csv").string()});
    const GameExit run = runGameBinary({args});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string timeline = readFile(folder / "run.csv");
    ASSERT_NE(timeline.find(",purchase,forge_level,"), std::string::npos) << timeline;

    if (std::getenv("GOLDFORGE_UPDATE_GOLDEN")) {
        std::ofstream(goldenFile, std::ios::binary) << timeline;
        GTEST_SKIP() << "wrote " << goldenFile;
    }
    const std::vector<std::string> got = linesOf(timeline), golden = linesOf(readFile(goldenFile));
    int reported = 0;
    for (std::size_t i = 0; i < std::max(got.size(), golden.size()) && reported < 5; ++i) {
        const std::string want = i < golden.size() ? golden[i] : "(no line)";
        const std::string have = i < got.size() ? got[i] : "(no line)";
        if (want == have) continue;
        ADD_FAILURE() << "line " << i + 1 << ": the checked-in run has\n    " << want
                      << "\nthis build has\n    " << have;
        ++reported;
    }
    if (reported > 0)
        ADD_FAILURE()
            << "The game's results moved. If your change moves them on purpose, write the timeline again "
               "with\n"
            << "    GOLDFORGE_UPDATE_GOLDEN=1 build/test/goldforge_tests --gtest_filter='GoldenRunTest.*'\n"
            << "and commit " << goldenFile.filename() << " saying why in the message. If not on purpose, a"
            << " look or a sound may be drawing from the game's random stream, or something else changed"
            << " the rules.";
}

}  // namespace
}  // namespace gf

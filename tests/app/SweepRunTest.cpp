/*
 * Runs sweeps through the real binary and checks the files they leave as well as what they print.
 * The first test sets each seed of a sweep against a separate run of that seed, and also looks at
 * the chart. The second puts a file where a seed's save would go and expects the sweep to refuse
 * before it has played anything.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/SummaryText.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// Start time and length are fixed, so two runs of one seed can differ only in their wall time.
const std::vector<std::string> aGame = {"--headless", "--autoplay", "--seconds",
                                        "600",        "--now",      "2026-03-01T08:30"};

// Takes args by value, so the shared list aGame stays as it is.
std::vector<std::string> plus(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(SweepRunTest, EachSeedEndsAsItsLoneGameAndTheSummariesComeInSeedOrder) {
    TempFolder folder;
    // Two jobs for three seeds make games overlap and one wait its turn, so the order of the
    // summaries is put to the test.
    const GameExit sweep = runGameBinary({plus(
        aGame, {"--seeds", "3-5", "--jobs", "2", "--save-dir", (folder / "saves").string(), "--timeline",
                (folder / "timelines").string(), "--report", (folder / "sweep.png").string()})});
    ASSERT_EQ(sweep.code, 0) << sweep.err;
    const std::vector<std::string> lines = linesOf(sweep.out);
    ASSERT_EQ(lines.size(), 3u) << sweep.out;
    for (std::uint32_t seed = 3; seed <= 5; ++seed) {
        // Seeds start at 3 and lines at 0, so seed 5 is found at lines[2].
        const std::string& line = lines[seed - 3];
        const std::string field = "{\"seed\": " + std::to_string(seed) + ", ";
        ASSERT_TRUE(line.starts_with(field)) << line;
        EXPECT_TRUE(fs::exists(folder / "saves" / ("seed-" + std::to_string(seed) + ".db")));

        const fs::path alone = folder / ("alone-" + std::to_string(seed));
        const GameExit lone =
            runGameBinary({plus(aGame, {"--seed", std::to_string(seed), "--save", (alone.string() + ".db"),
                                        "--timeline", (alone.string() + ".csv")})});
        ASSERT_EQ(lone.code, 0) << lone.err;
        // Drops the seed field that only the sweep prints and restores the brace, so both sides
        // have the same form.
        EXPECT_EQ(withoutWallTime('{' + line.substr(field.size())), withoutWallTime(linesOf(lone.out).at(0)));
        EXPECT_EQ(readFile(folder / "timelines" / ("seed-" + std::to_string(seed) + ".csv")),
                  readFile(alone.string() + ".csv"));
    }
    SDL_Surface* chart = IMG_Load((folder / "sweep.png").c_str());
    ASSERT_NE(chart, nullptr) << IMG_GetError();
    EXPECT_EQ(chart->w, 1200);
    SDL_FreeSurface(chart);
}

TEST(SweepRunTest, AFolderWithASeedsSaveInItIsRefusedAndLeftAsItWas) {
    TempFolder folder;
    const fs::path saves = folder / "saves";
    fs::create_directories(saves);
    std::ofstream(saves / "seed-2.db") << "a game of its own";
    const GameExit sweep = runGameBinary({plus(aGame, {"--seeds", "1-3", "--save-dir", saves.string(),
                                                       "--report", (folder / "sweep.png").string()})});
    EXPECT_EQ(sweep.code, 1);
    EXPECT_NE(sweep.err.find("seed-2.db"), std::string::npos) << sweep.err;
    // No summary at all may be printed, not even for the seeds whose files were free.
    EXPECT_EQ(sweep.out, "");
    EXPECT_EQ(readFile(saves / "seed-2.db"), "a game of its own");
    EXPECT_FALSE(fs::exists(saves / "seed-1.db"));
    EXPECT_FALSE(fs::exists(folder / "sweep.png"));
}

}  // namespace
}  // namespace gf

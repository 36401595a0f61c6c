/*
 * Plays a sweep of three seeds on two threads inside the test process and then each seed alone,
 * and compares the two. The sweep's output is captured from standard output, while each lone game
 * prints into string streams and plays in a World of its own. Summaries are compared without their
 * wall time, and timelines byte for byte. State shared between the threads would show up as a
 * difference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "app/SummaryText.h"
#include "app/SweepRun.h"
#include "engine/World.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

// A parse error fails the test with its message but does not stop it; default options stand in, so
// the caller still gets a usable value.
Options parsed(const std::vector<std::string>& args) {
    ParseResult result = parseOptions(args);
    EXPECT_TRUE(result.options) << result.error;
    return result.options.value_or(Options{});
}

// The fixed start time keeps the clock from making the sweep and the later lone games differ.
const std::vector<std::string> aGameWithAds = {"--headless", "--autoplay", "--ads",           "--seconds",
                                        "900",        "--now",      "2026-03-01T08:30"};

// A deck of one big gold card after the bell: any draw a seed makes shows whether it dealt this list.
constexpr const char* goldDeck =
    "<CardDatabase><Cards>"
    "<Card><ID>0</ID><Name>Out of Cards</Name><Amount>1</Amount><Type>Gold</Type><Value>7</Value></Card>"
    "<Card><ID>1</ID><Name>Bell Upgrade</Name><Amount>1</Amount><Type>BellUpgrade</Type></Card>"
    "<Card><ID>30</ID><Name>Hoard</Name><Amount>40</Amount><Type>Gold</Type><Value>12345</Value>"
    "<RandomDraw>true</RandomDraw></Card>"
    "</Cards></CardDatabase>";

// The parameter chooses the card list: false plays the default one, true plays goldDeck from a
// file.
class SweepOnThreadsTest : public testing::TestWithParam<bool> {};

// A sweep plays its seeds on threads of this process: each ends exactly as it does alone, saves and
// timelines included, with the card list the sweep was given.
TEST_P(SweepOnThreadsTest, EachSeedEndsAsItsLoneGame) {
    TempFolder folder;
    std::vector<std::string> game = aGameWithAds;
    if (GetParam()) {
        const std::filesystem::path deck = folder / "deck.xml";
        // The temporary stream closes at the end of this statement, so the deck is fully written
        // before a game reads it.
        std::ofstream(deck) << goldDeck;
        game.insert(game.end(), {"--cards", deck.string()});
    }
    std::vector<std::string> sweep = game;
    sweep.insert(sweep.end(), {"--seeds", "20-22", "--jobs", "2", "--save-dir", (folder / "saves").string(),
                               "--timeline", (folder / "timelines").string()});
    testing::internal::CaptureStdout();
    const int status = runSweep(parsed(sweep));
    // Fetched before the first check that can leave the test, so the capture is always ended.
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);

    std::istringstream lines(printed);
    for (int seed = 20; seed <= 22; ++seed) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << printed;
        const std::string field = "{\"seed\": " + std::to_string(seed) + ", ";
        ASSERT_TRUE(line.starts_with(field)) << line;

        const std::string alone = (folder / ("alone-" + std::to_string(seed))).string();
        std::vector<std::string> lone = game;
        lone.insert(lone.end(),
                    {"--seed", std::to_string(seed), "--save", alone + ".db", "--timeline", alone + ".csv"});
        std::ostringstream out;
        std::ostringstream err;
        {
            // A new World for each seed, made current by the Scope for this block only, so nothing
            // carries over from the seed before.
            World world;
            World::Scope playing(world);
            ASSERT_EQ(playGame(parsed(lone), {out, err, false}), 0) << err.str();
        }
        // The sweep's line differs only by its leading seed field. Cutting that off and putting
        // the brace back turns {"seed": 20, "x" into {"x", the form a lone game prints.
        EXPECT_EQ(withoutWallTime('{' + line.substr(field.size())),
                  withoutWallTime(out.str().substr(0, out.str().find('\n'))));
        EXPECT_EQ(readFile(folder / "timelines" / ("seed-" + std::to_string(seed) + ".csv")),
                  readFile(alone + ".csv"));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedAndChosenDeck, SweepOnThreadsTest, testing::Bool());

}  // namespace
}  // namespace gf

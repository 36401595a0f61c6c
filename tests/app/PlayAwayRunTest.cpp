#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandOutput.h"
#include "core/SD.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

// What a run ends with that the time away decides: the balances, the belt and what is owned.
std::string endState(const std::string& arguments) {
    const TempFolder scratch;
    const std::string command = std::string(GOLDFORGE_BINARY) +
                                " --headless --seed 11 --now 2026-03-01T08:30 " + arguments + " 2>'" +
                                (scratch / "stderr").string() + "'";
    const CommandRun run = runCommand(command);
    EXPECT_EQ(run.status, 0) << command;
    const std::string& output = run.output;
    std::string state;
    for (const char* key : {"gold", "forge_gold", "belt_total", "forge_level", "owned_mines"}) {
        std::smatch found;
        const std::regex field('"' + std::string(key) + "\": (-?[0-9]+)");
        EXPECT_TRUE(std::regex_search(output, found, field)) << key << " in " << output;
        state += std::string(key) + "=" + (found.size() > 1 ? found[1].str() : "?") + " ";
    }
    return state;
}

class PlayAwayRunTest : public ::testing::Test {
  protected:
    // A save of ten owned mines, one file per run.
    std::string save(const std::string& name) {
        SqliteSaveStore store(folder / name);
        SD::setStore(&store);
        SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
        store.commit();
        SD::setStore(nullptr);
        return " --save '" + (folder / name).string() + "'";
    }
    TempFolder folder;
};

// Time away played is play: the same save and seed end as a run that played that long, to the coin.
TEST_F(PlayAwayRunTest, TimeAwayPlayedEndsAsTheSamePlayWouldUpToADay) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a day of play is for the normal build";
#endif
    struct Case {
        const char* away;
        const char* seconds;
        const char* played;  // the seconds of plain play it must equal
    };
    const Case cases[] = {
        {"1500", "0", "86400"},  // more than a day away plays a day
        {"30", "60", "1860"},  // the absence, then the run's own minute
        {"0.5", "60", "60"},   // too short to count: nothing is played, nothing paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        const std::string away = endState(std::string("--play-away --away ") + c.away + " --seconds " +
                                          c.seconds + save(std::string("away-") + c.away + ".db"));
        EXPECT_EQ(away, endState(std::string("--seconds ") + c.played +
                                 save(std::string("plain-") + c.away + ".db")));
    }
}

}  // namespace
}  // namespace gf

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/SD.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// One fixed run of the game, from a fixed save, seed and clock. Its summary is checked in, so every
// change that moves what the game computes shows up as a reviewed diff of that file.
const fs::path goldenFile = fs::path(GOLDFORGE_SOURCE_DIR) / "tests/app/GoldenRun.json";
constexpr const char* runArguments =
    "--headless --seconds 240 --seed 5 --now 2026-03-01T08:30 --away 7.5 --ads";

// A player some way in: three rows of mines, a levelled forge, a few abilities and gold to spend.
void writeStartingSave(const fs::path& file) {
    SqliteSaveStore store(file);
    store.put(SD::KEY_MINESTATES, std::vector<bool>(24, true));
    store.put(SD::KEY_GOLD, std::int32_t{50'000});
    store.put(SD::KEY_FORGE, std::int32_t{1'200});
    store.put(SD::KEY_CONVEYOR, std::int32_t{90});
    store.put(SD::KEY_FORGEMASTERLV, std::int32_t{4});
    store.put(SD::KEY_SPECIAL, std::int32_t{590});
    store.put(SD::KEY_BELL, std::int32_t{3});
    for (const char* ability : {"ability0", "ability1", "ability2", "ability4"}) store.put(ability, true);
    store.commit();
}

std::string summaryOfTheRun(const fs::path& save) {
    const std::string command =
        std::string(GOLDFORGE_BINARY) + " " + runArguments + " --save '" + save.string() + "' 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0);
    // The only figure that depends on the machine.
    return std::regex_replace(output, std::regex("\"wall_seconds\": [0-9.]+, "), "");
}

TEST(GoldenRunTest, AFixedRunEndsExactlyAsTheCheckedInSummarySays) {
    TempFolder folder;
    writeStartingSave(folder / "save.db");
    const std::string summary = summaryOfTheRun(folder / "save.db");
    ASSERT_NE(summary.find("\"gold\": "), std::string::npos) << summary;

    if (std::getenv("GOLDFORGE_UPDATE_GOLDEN")) {
        std::ofstream(goldenFile) << summary;
        GTEST_SKIP() << "wrote " << goldenFile;
    }
    std::ifstream file(goldenFile);
    const std::string golden{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(summary, golden)
        << "The game's results moved. If your change moves them on purpose, regenerate the summary with\n"
        << "    GOLDFORGE_UPDATE_GOLDEN=1 build/test/goldforge_tests --gtest_filter='GoldenRunTest.*'\n"
        << "and commit " << goldenFile.filename()
        << " saying why in the message. If not on purpose, a look or "
        << "a sound may be drawing from the game's random stream, or something else changed the rules.";
}

}  // namespace
}  // namespace gf

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "platform/TempFolder.h"

namespace gf {
namespace {

struct ProgramRun {
    int status;
    std::string output;  // stdout and stderr
};

ProgramRun goldforge(const std::string& arguments) {
    const std::string command = std::string(GOLDFORGE_BINARY) + " " + arguments + " 2>&1";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    if (pipe) run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

std::string gold(const std::string& summary) {
    std::smatch match;
    return std::regex_search(summary, match, std::regex("\"gold\": [0-9]+")) ? match.str()
                                                                             : "no gold in " + summary;
}

// The save leaves one machine and arrives on another through the program itself, as a player does it.
TEST(SaveCarryTest, ExportAndImportThroughTheProgram) {
    TempFolder folder;
    const std::string home = '\'' + (folder / "home.db").string() + "'";
    const std::string away = '\'' + (folder / "away.db").string() + "'";
    const std::string carried = '\'' + (folder / "carried.db").string() + "'";
    const ProgramRun played = goldforge("--headless --seconds 120 --seed 3 --save " + home);
    ASSERT_EQ(played.status, 0) << played.output;

    const ProgramRun exported = goldforge("--save " + home + " --export " + carried);
    EXPECT_EQ(exported.status, 0) << exported.output;
    const ProgramRun imported = goldforge("--save " + away + " --import " + carried);
    EXPECT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("is now the save"), std::string::npos) << imported.output;
    const ProgramRun resumed = goldforge("--headless --seconds 0 --save " + away);
    EXPECT_EQ(gold(resumed.output), gold(played.output));

    writeFile(folder / "junk.db", std::string(3000, 'j'));
    const ProgramRun refused =
        goldforge("--save " + away + " --import '" + (folder / "junk.db").string() + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("nothing was changed"), std::string::npos) << refused.output;
}

}  // namespace
}  // namespace gf

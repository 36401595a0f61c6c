#include <gtest/gtest.h>

#include <fstream>

#include "app/BashCompletion.h"
#include "app/CommandOutput.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

// What the completion offers, one a line, for the words typed after the program's name; the last word
// is the one being completed. compopt only works inside a real completion, so it is stubbed.
std::string offered(const std::filesystem::path& script, const std::string& typed) {
    const std::string command = "bash --norc --noprofile -c 'compopt() { :; }; source " + script.string() +
                                "; COMP_WORDS=(goldforge " + typed +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _goldforge;"
                                " printf \"%s\\n\" \"${COMPREPLY[@]}\"' 2>&1";
    return commandOutput(command);
}

TEST(BashCompletionTest, OffersOptionsFilesAndKnownValues) {
    TempFolder folder;
    const auto script = folder.path() / "goldforge.bash";
    std::ofstream(script) << bashCompletion();
    std::ofstream(folder.path() / "saved game.db") << "";
    const std::string dir = folder.path().string();
    struct Case {
        std::string typed, offered;
    };
    const Case cases[] = {
        {"--ren", "--renderer\n"},           {"--he", "--headless\n--help\n"},
        {"--renderer g", "gpu\n"},           {"--save \"" + dir + "/sa\"", dir + "/saved game.db\n"},
        {"--headless --seconds \"\"", "\n"}, {"--seed 1 --loud", "\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(offered(script, c.typed), c.offered) << c.typed;
}

}  // namespace
}  // namespace gf

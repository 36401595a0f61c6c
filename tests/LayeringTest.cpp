#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gf {
namespace {

namespace fs = std::filesystem;

// The build links each layer only to what it may use, but every header is reachable from src/, the game
// folders share one library and the outside libraries' headers sit on the default include path, so a
// wrong include still compiles. This reads the includes instead, folder by folder.
struct FolderRule {
    std::set<std::string> folders;  // whose headers the folder may include
    std::set<std::string> reaches{};  // single headers of other game folders, reached directly by design
    bool outsideLibraries = false;
};

FolderRule gameFolder(const std::string& own, std::set<std::string> reaches = {}) {
    return {{"engine", "util", "kit", "core", own}, std::move(reaches)};
}

// Everything below a game folder is open to it; another game folder only through the channels of core/,
// but for the few components the design lets others reach directly.
const std::map<std::string, FolderRule>& rules() {
    static const std::map<std::string, FolderRule> table = {
        {"engine", {{"engine"}}},
        {"platform", {{"engine", "platform"}, {}, true}},
        {"util", {{"engine", "util"}}},
        {"kit", {{"engine", "util", "kit"}}},
        // The ledger asks the card manager for the price of a draw.
        {"core", gameFolder("core", {"cards/CardManager.h"})},
        {"mining", gameFolder("mining")},
        // The forge master's hammer frames play their sounds through the sound player.
        {"forge", gameFolder("forge", {"ui/SfxManager.h"})},
        {"ads", gameFolder("ads")},
        {"cards", gameFolder("cards")},
        // The shop shows the price of a draw.
        {"shop", gameFolder("shop", {"cards/CardManager.h"})},
        {"ui", gameFolder("ui")},
        {"scene", {{"engine", "util", "kit", "core", "mining", "forge", "ads", "cards", "shop", "ui", "scene"}}},
        {"app",
         {{"engine", "platform", "util", "kit", "core", "mining", "forge", "ads", "cards", "shop", "ui", "scene",
           "app"}}},
    };
    return table;
}

// Matches by prefix, so "SDL.h", "SDL_image.h" and "SDL2/SDL.h" all count.
bool isOutsideLibrary(const std::string& header) {
    return header.starts_with("SDL") || header.starts_with("sqlite3") || header.starts_with("pugi");
}

// Why a file of `folder` may not include `header`, or nothing when it may.
std::optional<std::string> breach(const std::string& folder, const std::string& header) {
    const FolderRule& rule = rules().at(folder);
    if (isOutsideLibrary(header))
        return rule.outsideLibraries
                   ? std::nullopt
                   : std::optional<std::string>("only platform/ talks to SDL, SQLite or pugixml");
    const auto slash = header.find('/');
    if (slash == std::string::npos) return std::nullopt;  // the standard library, or a file beside it
    const std::string to = header.substr(0, slash);
    if (!rules().contains(to) || rule.folders.contains(to) || rule.reaches.contains(header)) return std::nullopt;
    return folder + "/ may not use " + to + "/";
}

TEST(LayeringTest, TheRulesCatchEachKindOfBreach) {
    struct Case {
        const char* folder;
        const char* header;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"engine", "engine/Scene.h", true},
        {"engine", "core/SD.h", false},
        {"engine", "SDL.h", false},
        {"platform", "sqlite3.h", true},
        {"platform", "core/SD.h", false},
        {"util", "kit/FloatingText.h", false},
        {"kit", "util/RT.h", true},
        {"kit", "core/SD.h", false},
        {"kit", "ui/GoldDisplay.h", false},
        {"core", "cards/CardManager.h", true},
        {"core", "cards/CardText.h", false},
        {"mining", "kit/FloatingText.h", true},
        {"mining", "forge/ConveyorBelt.h", false},
        {"forge", "ui/SfxManager.h", true},
        {"forge", "ui/GoldDisplay.h", false},
        {"ui", "forge/ForgeMaster.h", false},
        {"ui", "platform/SdlAudio.h", false},
        {"forge", "scene/MiningScene.h", false},
        {"util", "pugixml.hpp", false},
        {"scene", "forge/ForgeMaster.h", true},
        {"scene", "app/Options.h", false},
        {"scene", "platform/PngFile.h", false},
        {"app", "platform/SdlFrontEnd.h", true},
        {"app", "SDL.h", false},
        {"core", "vector", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!breach(c.folder, c.header).has_value(), c.allowed) << c.folder << " -> " << c.header;
}

TEST(LayeringTest, EveryIncludeInTheSourceTreeKeepsToItsFolderRule) {
    const fs::path src = fs::path(GOLDFORGE_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::set<std::string> seen;
    std::vector<std::string> breaches;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string folder = relative.begin()->string();
        ASSERT_TRUE(rules().contains(folder)) << "src/" << folder << "/ has no rule; add it to the rules here";
        seen.insert(folder);
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            if (auto why = breach(folder, match[1]))
                breaches.push_back("src/" + relative.string() + ":" + std::to_string(number) + " includes " +
                                   match[1].str() + ": " + *why);
        }
    }
    EXPECT_EQ(seen.size(), rules().size()) << "every folder of the rules should have been read";
    std::string report;
    for (const std::string& b : breaches) report += b + "\n";
    EXPECT_TRUE(breaches.empty()) << report;
}

}  // namespace
}  // namespace gf

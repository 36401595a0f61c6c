#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace gf {
namespace {

namespace fs = std::filesystem;

// The build links each layer only to what it may use, but every header is reachable from src/ and the
// outside libraries' headers sit on the default include path, so a wrong include still compiles. This
// reads the includes instead.
enum class Layer { Engine, Platform, Game, Scene, App };

std::optional<Layer> layerOf(const std::string& folder) {
    static const std::map<std::string, Layer> folders = {
        {"engine", Layer::Engine}, {"platform", Layer::Platform}, {"core", Layer::Game},
        {"mining", Layer::Game},   {"forge", Layer::Game},        {"ads", Layer::Game},
        {"cards", Layer::Game},    {"shop", Layer::Game},         {"ui", Layer::Game},
        {"util", Layer::Game},     {"kit", Layer::Game},          {"scene", Layer::Scene},       {"app", Layer::App},
    };
    auto it = folders.find(folder);
    if (it == folders.end()) return std::nullopt;
    return it->second;
}

bool mayInclude(Layer from, Layer to) {
    static const std::map<Layer, std::set<Layer>> allowed = {
        {Layer::Engine, {Layer::Engine}},
        {Layer::Platform, {Layer::Engine, Layer::Platform}},
        {Layer::Game, {Layer::Engine, Layer::Game}},
        {Layer::Scene, {Layer::Engine, Layer::Game, Layer::Scene}},
        {Layer::App, {Layer::Engine, Layer::Platform, Layer::Game, Layer::Scene, Layer::App}},
    };
    return allowed.at(from).count(to) != 0;
}

bool isOutsideLibrary(const std::string& header) {
    return header.starts_with("SDL") || header.starts_with("sqlite3") || header.starts_with("pugi");
}

// Why a file of `folder` may not include `header`, or nothing when it may.
std::optional<std::string> breach(const std::string& folder, const std::string& header) {
    const Layer from = *layerOf(folder);
    if (isOutsideLibrary(header))
        return from == Layer::Platform
                   ? std::nullopt
                   : std::optional<std::string>("only platform/ talks to SDL, SQLite or pugixml");
    const auto slash = header.find('/');
    if (slash == std::string::npos) return std::nullopt;  // the standard library, or a file beside it
    const auto to = layerOf(header.substr(0, slash));
    if (!to || mayInclude(from, *to)) return std::nullopt;
    return "the layer of " + folder + "/ may not use " + header.substr(0, slash) + "/";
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
        {"core", "cards/CardManager.h", true},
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

TEST(LayeringTest, EveryIncludeInTheSourceTreeStaysWithinItsLayer) {
    const fs::path src = fs::path(GOLDFORGE_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::set<Layer> seen;
    std::vector<std::string> breaches;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string folder = relative.begin()->string();
        ASSERT_TRUE(layerOf(folder)) << "src/" << folder << "/ belongs to no layer; add it to the rules here";
        seen.insert(*layerOf(folder));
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
    EXPECT_EQ(seen.size(), 5u) << "every layer should have been read";
    std::string report;
    for (const std::string& b : breaches) report += b + "\n";
    EXPECT_TRUE(breaches.empty()) << report;
}

}  // namespace
}  // namespace gf

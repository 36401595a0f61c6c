#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gf {

// Ten years of game time: the frame counter holds far more, and nobody plays longer in one run.
inline constexpr double maxSeconds = 10 * 365.25 * 24 * 3600;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> save;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> cards;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // what was wrong, when options is empty
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace gf

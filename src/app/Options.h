#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/RendererKind.h"

namespace gf {

// Ten years of game time: the frame counter holds far more, and nobody plays longer in one run.
inline constexpr double maxSeconds = 10 * 365.25 * 24 * 3600;

// A sweep's seeds are listed before they play: a range too long for any machine is refused outright.
inline constexpr std::uint32_t maxSweepSeeds = 10'000;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;
    bool autoplay = false;
    bool verbose = false;  // the start-up figures and the ad service's lines too
    std::optional<double> seconds;
    std::optional<std::filesystem::path> save;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> cards;
    // The headless clock: its start as local wall-clock ticks, and how long the game was away before.
    std::optional<std::int64_t> now;
    std::optional<double> awayMinutes;
    bool playAway = false;  // headless: turns on playing the time away, in the save
    bool ads = false;      // headless: simulated ads the autoplayer can watch
    bool adsFail = false;  // every ad show fails
    std::optional<std::filesystem::path> exportTo;
    std::optional<std::filesystem::path> importFrom;
    std::optional<std::filesystem::path> report;    // headless: the economy chart, as a PNG file
    std::optional<std::filesystem::path> timeline;  // headless: every purchase, grant and minute, as CSV
    // A sweep: each seed from the first to the last plays its own new game in the save folder.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> seeds;
    std::optional<std::filesystem::path> saveDir;
    std::optional<unsigned> jobs;  // games of the sweep at a time; the machine's cores by default
    std::optional<RendererKind> renderer;
};

// "YYYY-MM-DDTHH:MM[:SS]" as local wall-clock ticks, or nothing when it is not such a moment.
std::optional<std::int64_t> parseLocalTime(const std::string& text);

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // what was wrong, when options is empty
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace gf

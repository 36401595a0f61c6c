#include "app/SweepRun.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/GameRun.h"
#include "app/ProgressBar.h"
#include "app/SeedSweep.h"
#include "app/SweepChart.h"
#include "engine/World.h"
#include "platform/PngFile.h"
#include "platform/StopSignals.h"
#include "scene/CardListChoice.h"

namespace gf {

namespace {

namespace fs = std::filesystem;

// One seed's lone game, in a world of its own on the calling thread: the sweep's options less those
// only the sweep reads, with the seed's own seed, save and timeline, dealing the card list read once for
// every seed. What the game writes to the terminal goes there when it is over, in one piece.
SeedOutcome playOnThisThread(const Options& sweep, const TextAsset& cards, const SeedGame& game) {
    if (const int signal = StopSignals::received()) return {128 + signal, ""};
    Options lone = sweep;
    lone.seeds.reset();
    lone.saveDir.reset();
    lone.jobs.reset();
    lone.report.reset();
    lone.cards.reset();
    lone.seed = game.seed;
    lone.save = game.save;
    lone.timeline = game.timeline.empty() ? std::nullopt : std::optional(game.timeline);
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
        World world;
        World::Scope playing(world);
        chooseCardList(cards);
        status = playGame(lone, {out, err, false});
    }
    std::cerr << err.str() << std::flush;
    const std::string summary = out.str();
    return {StopSignals::exitStatus(status), summary.substr(0, summary.find('\n'))};
}

// The summary line with the seed as its first field.
std::string withSeed(const std::string& summary, std::uint32_t seed) {
    const auto brace = summary.find('{');
    if (brace == std::string::npos) return summary;
    return summary.substr(0, brace + 1) + "\"seed\": " + std::to_string(seed) + ", " +
           summary.substr(brace + 1);
}

bool makeFolder(const fs::path& folder, const char* option) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return true;
    std::cerr << "goldforge: " << option << ": cannot make the folder " << folder.string() << ": "
              << error.message() << std::endl;
    return false;
}

int drawReport(const std::vector<SeedGame>& games, const fs::path& file) {
    std::vector<SeedTimeline> timelines;
    for (const SeedGame& game : games) {
        std::ifstream in(game.timeline, std::ios::binary);
        TimelineRead read = readTimeline(in);
        if (!read.error.empty()) {
            std::cerr << "goldforge: --report: the timeline " << game.timeline.string() << " does not read, "
                      << read.error << std::endl;
            return 1;
        }
        timelines.push_back({game.seed, std::move(read.rows)});
    }
    std::string error;
    try {
        if (writePng(drawSweepChart(timelines), OutputFile(file), error)) return 0;
    } catch (const std::exception& refused) {
        error = refused.what();
    }
    std::cerr << "goldforge: cannot write the report " << file.string() << ": " << error << std::endl;
    return 1;
}

}  // namespace

int runSweep(const Options& options) {
    const auto [first, last] = *options.seeds;
    const fs::path& saves = *options.saveDir;
    // The report is drawn from the timelines, so it has them written beside the saves if need be.
    const std::optional<fs::path> timelines = options.timeline ? options.timeline
                                              : options.report ? options.saveDir
                                                               : std::nullopt;
    if (!makeFolder(saves, "--save-dir") || (timelines && !makeFolder(*timelines, "--timeline"))) return 1;
    if (const int refused = chooseCardsAsAsked(options, std::cerr)) return refused;
    const TextAsset cards = chosenCardList();

    std::vector<SeedGame> games;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        const std::string name = "seed-" + std::to_string(seed);
        SeedGame game{static_cast<std::uint32_t>(seed), saves / (name + ".db"), {}};
        if (timelines) game.timeline = *timelines / (name + ".csv");
        std::error_code error;
        if (fs::exists(game.save, error) || error) {
            std::cerr << "goldforge: --save-dir: " << game.save.string()
                      << " is there already; each seed of a sweep plays a new game, so give a new folder"
                      << std::endl;
            return 1;
        }
        games.push_back(std::move(game));
    }

    // One watch for every game: each ends as a quit does when a stop signal comes, and no more start.
    const StopSignals signals;
    int status = 0;
    const unsigned jobs = options.jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
    ProgressBar progress(std::cerr, ::isatty(STDERR_FILENO) == 1, options.seconds.value_or(0),
                         static_cast<int>(games.size()));
    SeedSweep::play(
        games, jobs, [&](const SeedGame& game) { return playOnThisThread(options, cards, game); },
        [&](const SeedGame& game, const SeedOutcome& outcome) {
            progress.clear();
            if (outcome.status == 0 && outcome.summary.starts_with("{")) {
                std::cout << withSeed(outcome.summary, game.seed) << std::endl;
            } else {
                std::cerr << "goldforge: seed " << game.seed << " ended with status " << outcome.status
                          << std::endl;
                status = 1;
            }
            progress.seedDone();
        });
    progress.clear();
    if (status == 0 && options.report) status = drawReport(games, *options.report);
    return status;
}

}  // namespace gf

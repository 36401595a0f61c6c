#include "app/GameRun.h"

#include <unistd.h>

#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/EconomyChart.h"
#include "app/EconomyRecord.h"
#include "app/HeadlessRun.h"
#include "app/ProgressBar.h"
#include "app/Timeline.h"
#include "app/WindowedRun.h"
#include "core/Channels.h"
#include "core/GameTypes.h"
#include "core/SD.h"
#include "engine/AdsService.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "platform/FatalErrorBox.h"
#include "platform/OutputFile.h"
#include "platform/PathPolicy.h"
#include "platform/PathRefused.h"
#include "platform/PngFile.h"
#include "platform/PugiXmlCodec.h"
#include "platform/SaveFiles.h"
#include "platform/SavePath.h"
#include "platform/SaveSchedule.h"
#include "platform/SaveTransfer.h"
#include "platform/SimulatedAdsService.h"
#include "platform/SqliteSaveStore.h"
#include "platform/StopSignals.h"
#include "scene/Autoplayer.h"
#include "scene/CardListChoice.h"
#include "scene/MiningScene.h"

namespace gf {

namespace {

// A purchase makes the run's backups worth keeping.
class PurchaseWatch {
  public:
    explicit PurchaseWatch(SaveSchedule& schedule) : _schedule(schedule) {
        _heard.listen<&PurchaseWatch::boughtMine>(GoldManagerChannels::onDorfPurchased, this);
        for (auto* channel :
             {&GoldManagerChannels::onForgeMasterUpgrade, &GoldManagerChannels::onSkinPurchased,
              &GoldManagerChannels::onAbilityPurchased, &GoldManagerChannels::onCardPurchased})
            _heard.listen<&PurchaseWatch::bought>(*channel, this);
    }

  private:
    void bought(int) { _schedule.purchased(); }
    void boughtMine(int, bool) { _schedule.purchased(); }

    SaveSchedule& _schedule;
    Subscriptions _heard;
};

// Whatever way the run ends, the scene goes before the store it saves into, and nothing points at
// either afterwards.
struct RunCleanup {
    ~RunCleanup() {
        SceneManager::setBeforeReplace(nullptr);
        SceneManager::Unload();
        AdsService::install(nullptr);
        WallClock::override({});
        SD::setStore(nullptr);
        XmlCodec::install(nullptr);
    }
};

// Ours is about 10 KB; a designer's list of thousands of cards still fits many times over.
constexpr std::size_t cardListLimit = 8 * 1024 * 1024;

// The files a run reads and writes besides the save, each checked before the run starts, so that a
// long run never fails at its end on a path it could have refused at once.
struct RunFiles {
    std::filesystem::path save;
    std::optional<OutputFile> report;
    std::optional<OutputFile> screenshot;
    std::optional<OutputFile> timeline;
};

// A refusal names the option the path came with.
template <class Check>
auto checkedAs(const char* option, Check check) {
    try {
        return check();
    } catch (const PathRefused& refused) {
        throw PathRefused(std::string(option) + ": " + refused.what());
    }
}

// The save's real place, its symlinks followed.
std::filesystem::path savePathOf(const Options& options) {
    return checkedAs("--save", [&] {
        return PathPolicy::fileOrNewName(options.save ? *options.save : defaultSavePath());
    });
}

RunFiles runFiles(const Options& options) {
    RunFiles files;
    files.save = savePathOf(options);
    // The store makes the save's folder anyway; made first, it can take what the run writes beside it.
    std::error_code ignored;
    std::filesystem::create_directories(files.save.parent_path(), ignored);
    const std::vector<std::filesystem::path> saveFiles = filesOfSave(files.save);
    if (options.report)
        files.report = checkedAs("--report", [&] { return OutputFile(*options.report, saveFiles); });
    if (options.screenshot)
        files.screenshot =
            checkedAs("--screenshot", [&] { return OutputFile(*options.screenshot, saveFiles); });
    if (options.timeline)
        files.timeline = checkedAs("--timeline", [&] { return OutputFile(*options.timeline, saveFiles); });
    return files;
}

int writeReport(const EconomyRecord& record, const OutputFile& file, std::ostream& err) {
    std::string error;
    if (writePng(drawEconomyChart(record), file, error)) return 0;
    err << "goldforge: cannot write the report " << file.target().string() << ": " << error << std::endl;
    return 1;
}

int play(const Options& options, const RunFiles& files, const RunStreams& streams,
         std::chrono::steady_clock::time_point started) {
    const std::filesystem::path& savePath = files.save;
    SqliteSaveStore store(savePath, SD::keyTypes());
    SaveSchedule schedule(
        store, options.headless ? SaveSchedule::headlessRealGap : std::chrono::steady_clock::duration{});
    PurchaseWatch purchases(schedule);
    // The window always has simulated ads; a headless run only when it asks, so that it repeats. The
    // service outlives the scene, which leaves it as it ends.
    SimulatedAdsService ads({toString(AdID::TwoMinBoost), toString(AdID::IdleReward)});
    ads.failShows = options.adsFail;
    RunCleanup cleanup;
    SD::setStore(&store);
    SceneManager::setBeforeReplace([&store] { store.commit(); });
    Application::current().dataPath = savePath.parent_path().string();
    Application::current().isEditor = options.dev;
    // Before the scene is built: its animators then never join the frame loop.
    Application::current().presenting = !options.headless;
    if (options.seed) Random::seed(*options.seed);
    const PugiXmlCodec xml;
    XmlCodec::install(&xml);

    if (!options.headless || options.ads) AdsService::install(&ads);
    if (options.headless) useHeadlessClock(options.now.value_or(WallClock::nowTicks()), options.awayMinutes);
    if (options.playAway) SD::Save(SD::KEY_PLAYAWAY, true);

    // The timeline hears the channels before the scene does, so it is made first. Its rows are kept
    // and written whole at the end, like every file the game writes.
    std::ostringstream timelineRows;
    std::optional<Timeline> timeline;
    if (files.timeline) timeline.emplace(timelineRows);

    std::optional<MiningControls> controls;
    registerMiningScene([&controls](const MiningControls& built) { controls.emplace(built); });
    SceneManager::LoadNow(miningSceneName);

    Autoplayer autoplayer;
    auto autoplay = [&](double gameSeconds) {
        if (options.autoplay) autoplayer.update(gameSeconds, *controls);
    };
    int status = 0;
    if (options.headless) {
        std::optional<EconomyRecord> record;
        if (files.report) record.emplace();
        std::optional<ProgressBar> progress(std::in_place, streams.err, streams.terminal, *options.seconds);
        StateSummary summary = runHeadless(*options.seconds, [&](double gameSeconds) {
            schedule.frameEnded(fixedFrame);
            autoplay(gameSeconds);
            if (record) record->afterFrame(gameSeconds);
            if (timeline) timeline->afterFrame(gameSeconds, *SceneManager::active());
            progress->played(gameSeconds);
        });
        progress.reset();
        schedule.quit();
        streams.out << summary.toJson() << std::endl;
        if (record) status = writeReport(*record, *files.report, streams.err);
        if (timeline) {
            try {
                files.timeline->write(timelineRows.str());
            } catch (const std::exception& error) {
                streams.err << "goldforge: cannot write the timeline: " << error.what() << std::endl;
                status = 1;
            }
        }
    } else {
        status = runWindowed({options.seconds, files.screenshot, options.renderer,
                              savePath.parent_path() / "renderer.txt", started, autoplay},
                             schedule);
    }
    return status;
}

// Copies the save out or in; no game is played. Refusals exit 1 with the store's message, paths that
// cannot be used 2.
int carrySave(const Options& options) {
    const std::filesystem::path savePath = savePathOf(options);
    if (options.exportTo) {
        checkedAs("--export", [&] { exportSave(savePath, *options.exportTo, SD::keyTypes()); });
        std::cout << "goldforge: exported the save " << savePath.string() << " to "
                  << options.exportTo->string() << std::endl;
        return 0;
    }
    const std::optional<std::filesystem::path> kept =
        checkedAs("--import", [&] { return importSave(savePath, *options.importFrom, SD::keyTypes()); });
    std::cout << "goldforge: " << options.importFrom->string() << " is now the save " << savePath.string();
    if (kept) std::cout << "; the previous save is kept as " << kept->string();
    std::cout << std::endl;
    return 0;
}

}  // namespace

// A list that cannot be read is a wrong argument; one that reads but is broken plays an empty deck.
int chooseCardsAsAsked(const Options& options, std::ostream& err) {
    if (!options.cards) return 0;
    try {
        chooseCardList(TextAsset{options.cards->string(), checkedAs("--cards", [&] {
                                     return PathPolicy::readBounded(*options.cards, cardListLimit,
                                                                    "a card list");
                                 })});
        return 0;
    } catch (const PathRefused& refused) {
        err << "goldforge: " << refused.what() << std::endl;
        return 2;
    }
}

int playGame(const Options& options, const RunStreams& streams,
             std::chrono::steady_clock::time_point started) {
    // A player reads the window's terminal, a script the headless summary: both get only what they need.
    Log::setQuietest(options.verbose    ? LogLevel::Detail
                     : options.headless ? LogLevel::Warning
                                        : LogLevel::Info);
    if (options.exportTo || options.importFrom) {
        try {
            return carrySave(options);
        } catch (const PathRefused& refused) {
            streams.err << "goldforge: " << refused.what() << std::endl;
            return 2;
        } catch (const SaveStoreError& error) {
            streams.err << "goldforge: " << error.what() << std::endl;
            return 1;
        }
    }
    std::string message;
    try {
        if (const int refused = chooseCardsAsAsked(options, streams.err)) return refused;
        const RunFiles files = runFiles(options);
        return play(options, files, streams, started);
    } catch (const PathRefused& refused) {
        streams.err << "goldforge: " << refused.what() << std::endl;
        return 2;
    } catch (const SaveStoreError& error) {
        message = error.what();
    } catch (const std::system_error& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = std::string("stopped by an internal error: ") + error.what();
    }
    streams.err << "goldforge: " << message << std::endl;
    if (!options.headless) showFatalErrorBox(message);
    return 1;
}

int runGame(const Options& options, std::chrono::steady_clock::time_point started) {
    const StopSignals signals;
    const int status = playGame(options, {std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1}, started);
    return StopSignals::exitStatus(status);
}

}  // namespace gf

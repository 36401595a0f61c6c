#include "app/GameRun.h"

#include <array>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "app/EconomyChart.h"
#include "app/EconomyRecord.h"
#include "app/HeadlessRun.h"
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
#include "platform/PngFile.h"
#include "platform/PugiXmlCodec.h"
#include "platform/SavePath.h"
#include "platform/SaveSchedule.h"
#include "platform/SaveTransfer.h"
#include "platform/SimulatedAdsService.h"
#include "platform/SqliteSaveStore.h"
#include "scene/Autoplayer.h"
#include "scene/CardListChoice.h"
#include "scene/MiningScene.h"

namespace gf {

namespace {

// A purchase makes the run's backups worth keeping.
class PurchaseWatch {
  public:
    explicit PurchaseWatch(SaveSchedule& schedule) : _schedule(schedule) {
        GoldManagerChannels::onDorfPurchased.Subscribe<&PurchaseWatch::boughtMine>(this);
        for (auto* channel : goldChannels()) channel->Subscribe<&PurchaseWatch::bought>(this);
    }
    ~PurchaseWatch() {
        GoldManagerChannels::onDorfPurchased.Unsubscribe<&PurchaseWatch::boughtMine>(this);
        for (auto* channel : goldChannels()) channel->Unsubscribe<&PurchaseWatch::bought>(this);
    }
    PurchaseWatch(const PurchaseWatch&) = delete;
    PurchaseWatch& operator=(const PurchaseWatch&) = delete;

  private:
    using GoldChannel = Channel<GoldManager, GoldManagerChannels::GoldEvent>;
    static const std::array<GoldChannel*, 4>& goldChannels() {
        static const std::array<GoldChannel*, 4> channels = {
            &GoldManagerChannels::onForgeMasterUpgrade, &GoldManagerChannels::onSkinPurchased,
            &GoldManagerChannels::onAbilityPurchased, &GoldManagerChannels::onCardPurchased};
        return channels;
    }
    void bought(int) { _schedule.purchased(); }
    void boughtMine(int, bool) { _schedule.purchased(); }

    SaveSchedule& _schedule;
};

// Whatever way the run ends, the scene goes before the store it saves into, and nothing points at
// either afterwards.
struct RunCleanup {
    ~RunCleanup() {
        SceneManager::beforeReplace = nullptr;
        SceneManager::Unload();
        AdsService::install(nullptr);
        WallClock::override({});
        SD::setStore(nullptr);
        XmlCodec::install(nullptr);
    }
};

// A list that cannot be read at all is a wrong argument; one that reads but is broken plays an empty deck.
std::optional<TextAsset> readCardList(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return TextAsset{path.string(), std::move(text)};
}

int writeReport(const EconomyRecord& record, const std::filesystem::path& file) {
    std::string error;
    if (writePng(drawEconomyChart(record), file, error)) return 0;
    std::cerr << "goldforge: cannot write the report " << file.string() << ": " << error << std::endl;
    return 1;
}

int play(const Options& options, std::chrono::steady_clock::time_point started) {
    const std::filesystem::path savePath = options.save ? *options.save : defaultSavePath();
    SqliteSaveStore store(savePath, SD::keyTypes());
    SaveSchedule schedule(store);
    PurchaseWatch purchases(schedule);
    // The window always has simulated ads; a headless run only when it asks, so that it repeats. The
    // service outlives the scene, which leaves it as it ends.
    SimulatedAdsService ads({toString(AdID::TwoMinBoost), toString(AdID::IdleReward)});
    ads.failShows = options.adsFail;
    RunCleanup cleanup;
    SD::setStore(&store);
    SceneManager::beforeReplace = [&store] { store.commit(); };
    Application::dataPath = savePath.parent_path().string();
    Application::isEditor = options.dev;
    // Before the scene is built: its animators then never join the frame loop.
    Application::presenting = !options.headless;
    if (options.seed) Random::seed(*options.seed);
    const PugiXmlCodec xml;
    XmlCodec::install(&xml);

    if (!options.headless || options.ads) AdsService::install(&ads);
    if (options.headless) useHeadlessClock(options.now.value_or(WallClock::nowTicks()), options.awayMinutes);
    if (options.playAway) SD::Save(SD::KEY_PLAYAWAY, true);

    // The timeline hears the channels before the scene does, so it is made first.
    std::ofstream timelineFile;
    std::optional<Timeline> timeline;
    if (options.timeline) {
        timelineFile.open(*options.timeline, std::ios::binary | std::ios::trunc);
        if (!timelineFile) {
            std::cerr << "goldforge: cannot write the timeline " << options.timeline->string() << std::endl;
            return 1;
        }
        timeline.emplace(timelineFile);
    }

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
        if (options.report) record.emplace();
        StateSummary summary = runHeadless(*options.seconds, [&](double gameSeconds) {
            schedule.frameEnded(fixedFrame);
            autoplay(gameSeconds);
            if (record) record->afterFrame(gameSeconds);
            if (timeline) timeline->afterFrame(gameSeconds, *SceneManager::active());
        });
        schedule.quit();
        std::cout << summary.toJson() << std::endl;
        if (record) status = writeReport(*record, *options.report);
        if (timeline && !timelineFile.flush()) {
            std::cerr << "goldforge: cannot write the timeline " << options.timeline->string() << std::endl;
            status = 1;
        }
    } else {
        status = runWindowed({options.seconds, options.screenshot, options.renderer,
                              savePath.parent_path() / "renderer.txt", started, autoplay},
                             schedule);
    }
    return status;
}

// Copies the save out or in; no game is played. Refusals exit 1 with the store's message.
int carrySave(const Options& options) {
    const std::filesystem::path savePath = options.save ? *options.save : defaultSavePath();
    if (options.exportTo) {
        exportSave(savePath, *options.exportTo, SD::keyTypes());
        std::cout << "goldforge: exported the save " << savePath.string() << " to "
                  << options.exportTo->string() << std::endl;
        return 0;
    }
    const std::optional<std::filesystem::path> kept =
        importSave(savePath, *options.importFrom, SD::keyTypes());
    std::cout << "goldforge: " << options.importFrom->string() << " is now the save " << savePath.string();
    if (kept) std::cout << "; the previous save is kept as " << kept->string();
    std::cout << std::endl;
    return 0;
}

}  // namespace

int runGame(const Options& options, std::chrono::steady_clock::time_point started) {
    // A player reads the window's terminal, a script the headless summary: both get only what they need.
    Log::setQuietest(options.verbose ? LogLevel::Detail
                     : options.headless ? LogLevel::Warning
                                        : LogLevel::Info);
    if (options.exportTo || options.importFrom) {
        try {
            return carrySave(options);
        } catch (const SaveStoreError& error) {
            std::cerr << "goldforge: " << error.what() << std::endl;
            return 1;
        }
    }
    if (options.cards) {
        std::optional<TextAsset> list = readCardList(*options.cards);
        if (!list) {
            std::cerr << "goldforge: --cards: cannot read " << options.cards->string() << std::endl;
            return 2;
        }
        chooseCardList(std::move(list));
    }
    std::string message;
    try {
        return play(options, started);
    } catch (const SaveStoreError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = std::string("stopped by an internal error: ") + error.what();
    }
    std::cerr << "goldforge: " << message << std::endl;
    if (!options.headless) showFatalErrorBox(message);
    return 1;
}

}  // namespace gf

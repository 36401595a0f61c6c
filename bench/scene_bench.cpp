// How fast the headless "Mining" scene runs with 1, 10, 30 and 100 mines owned, and how much memory it
// takes: on a real SQLite save committed the way a run commits it (aim: 50,000 game seconds per wall
// second with 100 mines), and in memory. The repetitions run interleaved, so a slow spell of the machine
// lands on all; the ratio of the medians at 100 mines is printed at the end (aim: the save costs at
// most 1.1x). For comparison, the same scene stepping everything a window would show. And a day away
// played on return, with 100 mines on a real save (aim: 2 s).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/AwayPlay.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "platform/PugiXmlCodec.h"
#include "platform/SqliteSaveStore.h"
#include "scene/MiningScene.h"

#include "MedianRatio.h"

namespace gf {
namespace {

constexpr float frame = 1.0f / 60;
constexpr int framesPerIteration = 60 * 60;  // one minute of game time
constexpr double headlessAim = 50'000, dayAwayAimSeconds = 2;

void runMines(benchmark::State& state, SaveStore& store, const std::function<void()>& frameEnded,
              bool presenting = false) {
    SD::setStore(&store);
    PugiXmlCodec xml;
    XmlCodec::install(&xml);
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(static_cast<std::size_t>(state.range(0)), true));
    Application::current().presenting = presenting;
    Time::reset();
    Random::seed(7);
    registerMiningScene();
    SceneManager::LoadNow(miningSceneName);
    auto play = [&] {
        for (int i = 0; i < framesPerIteration; ++i) {
            SceneManager::Step(frame);
            frameEnded();
        }
    };
    // Let the chain fill up first: every dwarf on its round, the train and the belt loaded.
    play();
    for (auto _ : state) play();
    SceneManager::Unload();
    SD::setStore(nullptr);
    XmlCodec::install(nullptr);
    Application::current().presenting = true;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["aim_game_s_per_wall_s"] = headlessAim;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The spread of the repetitions beside their median: on a shared machine a slow spell shows as a low
// minimum rate while the median holds.
void withSpread(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::ranges::min_element(v); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::ranges::max_element(v); });
}

void everyMineCount(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10)->Arg(30)->Arg(100);
    withSpread(b);
}

void BM_FullMineInMemory(benchmark::State& state) {
    MemorySaveStore store;
    runMines(state, store, [] {});
}
BENCHMARK(BM_FullMineInMemory)->Apply(everyMineCount);

void BM_FullMineOnSqlite(benchmark::State& state) {
    auto folder =
        std::filesystem::temp_directory_path() / ("goldforge-scene-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        SqliteSaveStore store(folder / "save.db", SD::keyTypes());
        runMines(state, store, [&] { store.frameEnded(); });
        store.commit();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullMineOnSqlite)->Apply(everyMineCount);

// A day away with every mine owned, played on return as a headless run with --play-away plays it.
void BM_DayAwayOnSqlite(benchmark::State& state) {
    constexpr std::int64_t start = 639'000'000'000'000'000;
    auto folder =
        std::filesystem::temp_directory_path() / ("goldforge-day-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        SqliteSaveStore store(folder / "save.db", SD::keyTypes());
        SD::setStore(&store);
        PugiXmlCodec xml;
        XmlCodec::install(&xml);
        SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(static_cast<std::size_t>(state.range(0)), true));
        SD::Save(SD::KEY_PLAYAWAY, true);
        SD::Save(SD::KEY_PAUSEDATE, start - 24 * 60 * WallClock::ticksPerMinute);
        WallClock::override([] { return start + std::llround(Time::time() * WallClock::ticksPerSecond); });
        Application::current().presenting = false;
        Time::reset();
        Random::seed(7);
        registerMiningScene();
        state.ResumeTiming();
        SceneManager::LoadNow(miningSceneName);
        AwayPlay away;
        if (away.begin()) away.step(std::numeric_limits<long>::max());
        store.frameEnded();
        state.PauseTiming();
        SceneManager::Unload();
        store.commit();
        WallClock::override({});
        SD::setStore(nullptr);
        XmlCodec::install(nullptr);
        Application::current().presenting = true;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["aim_s"] = dayAwayAimSeconds;
}
BENCHMARK(BM_DayAwayOnSqlite)->Arg(100)->Iterations(1)->Apply(withSpread)->Unit(benchmark::kSecond);

// Animators, hops, gold piles, ingots, floating texts and sound objects all stepped, as in a window.
void BM_FullPresentationInMemory(benchmark::State& state) {
    MemorySaveStore store;
    runMines(
        state, store, [] {}, true);
}
BENCHMARK(BM_FullPresentationInMemory)->Arg(100)->Apply(withSpread);

}  // namespace
}  // namespace gf

int main(int argc, char** argv) {
    const auto run = gf::runForMedians(argc, argv, 5);
    if (!run) return 1;
    const std::map<std::string, double>& medians = *run;
    const auto sqlite = medians.find("BM_FullMineOnSqlite/100");
    const auto memory = medians.find("BM_FullMineInMemory/100");
    if (sqlite != medians.end() && memory != medians.end() && memory->second > 0)
        std::printf("SQLite save / in memory (medians): %.1f ms / %.1f ms = %.2fx (aim <= 1.1x)\n",
                    sqlite->second, memory->second, sqlite->second / memory->second);
    // An iteration is a game minute, timed in milliseconds.
    if (sqlite != medians.end() && sqlite->second > 0)
        std::printf("Headless, 100 mines, real save (median): %.0f game s per wall s (aim >= %.0f)\n",
                    60'000.0 / sqlite->second, gf::headlessAim);
    if (const auto day = medians.find("BM_DayAwayOnSqlite/100"); day != medians.end())
        std::printf("A day away played, 100 mines, real save (median): %.2f s (aim <= %.0f s)\n", day->second,
                    gf::dayAwayAimSeconds);
    return 0;
}

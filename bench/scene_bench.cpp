// How fast the headless "Mining" scene runs with every mine owned, and how much memory it takes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

#include "core/SD.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/SqliteSaveStore.h"
#include "scene/MiningScene.h"

namespace gf {
namespace {

constexpr float frame = 1.0f / 60;
constexpr int framesPerIteration = 60 * 60;  // one minute of game time

void runFullMine(benchmark::State& state, SaveStore& store) {
    SD::setStore(&store);
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(100, true));
    Time::reset();
    Random::seed(7);
    registerMiningScene();
    SceneManager::LoadNow(miningSceneName);
    // Let the chain fill up first: every dwarf on its round, the train and the belt loaded.
    for (int i = 0; i < framesPerIteration; ++i) SceneManager::Step(frame);
    for (auto _ : state)
        for (int i = 0; i < framesPerIteration; ++i) SceneManager::Step(frame);
    SceneManager::Unload();
    SD::setStore(nullptr);
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_FullMineInMemory(benchmark::State& state) {
    MemorySaveStore store;
    runFullMine(state, store);
}
BENCHMARK(BM_FullMineInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullMineOnSqlite(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "goldforge-scene-bench";
    std::filesystem::remove_all(folder);
    {
        SqliteSaveStore store(folder / "save.db");
        runFullMine(state, store);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullMineOnSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gf

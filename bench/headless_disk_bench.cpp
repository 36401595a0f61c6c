// What the disk costs a designer's headless run: the real game plays a day with the autoplayer on a
// new save in the folder the benchmark runs in (a real disk, the build tree) and on tmpfs (/dev/shm),
// where a sync costs nothing. The commits and backups follow the real clock, so the disk should not set
// the run's speed (target: on disk within 1.3x of tmpfs). The ratio of the medians is printed at the end.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MedianRatio.h"

extern char** environ;

namespace gf {
namespace {

namespace fs = std::filesystem;

void playADay(benchmark::State& state, const fs::path& base) {
    const fs::path folder = base / ("goldforge-disk-bench-" + std::to_string(::getpid()));
    std::vector<std::string> args = {GOLDFORGE_BINARY,
                                     "--headless",
                                     "--autoplay",
                                     "--seconds",
                                     "86400",
                                     "--seed",
                                     "1",
                                     "--save",
                                     (folder / "save.db").string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The summary lines would break up the table.
    posix_spawn_file_actions_adddup2(&quiet, 2, 1);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.ResumeTiming();
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0 ||
            ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not play its day");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(folder);
}

void BM_HeadlessDayOnDisk(benchmark::State& state) {
    playADay(state, fs::current_path());
}
void BM_HeadlessDayOnTmpfs(benchmark::State& state) {
    playADay(state, "/dev/shm");
}
BENCHMARK(BM_HeadlessDayOnDisk)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond)
    ->ReportAggregatesOnly();
BENCHMARK(BM_HeadlessDayOnTmpfs)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace gf

int main(int argc, char** argv) {
    const auto run = gf::runForMedians(argc, argv, 5);
    if (!run) return 1;
    const auto disk = run->find("BM_HeadlessDayOnDisk");
    const auto tmpfs = run->find("BM_HeadlessDayOnTmpfs");
    if (disk != run->end() && tmpfs != run->end() && tmpfs->second > 0)
        std::printf("a headless day on disk / on tmpfs (medians): %.2f s / %.2f s = %.2fx (target <= 1.3x)\n",
                    disk->second, tmpfs->second, disk->second / tmpfs->second);
    return 0;
}

// The windowed game as a player leaves it: started with every mine owned and left alone. For each
// renderer: how long from start to the first frame on screen, the share of one core it then takes while
// idle, and its peak memory, each beside the figure it should stay under (30 ms, 5%, 24 MB). It runs the real
// program on whatever display the environment gives (run it under xvfb-run where there is no desktop).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SD.h"
#include "platform/SqliteSaveStore.h"

#include "MedianRatio.h"

extern char** environ;

namespace gf {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto warmUp = std::chrono::seconds(2);
// The display server goes on tidying up after a killed game for a while; a game started meanwhile waits
// for it, some 30 ms on Xvfb, which no player's start does.
constexpr auto settle = std::chrono::milliseconds(500);
constexpr auto stretch = std::chrono::seconds(5);
constexpr double firstFrameAimMs = 30, idleCpuAimPercent = 5, peakMemoryAimMB = 24;

fs::path saveWithMines(int mines) {
    fs::path folder = fs::temp_directory_path() / ("goldforge-window-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        SqliteSaveStore store(folder / "save.db");
        SD::setStore(&store);
        SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(static_cast<std::size_t>(mines), true));
        // The store writes behind: without the commit the game would start on an empty save.
        store.commit();
        SD::setStore(nullptr);
    }
    return folder / "save.db";
}

// Seconds of processor time the process used so far, all its threads together.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // fields 3 to 13
    long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long statusField(pid_t pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return 0;
}

// Reads the game's log until the line saying that the first frame is shown, or a timeout.
bool waitForFirstFrame(int fd) {
    std::string seen;
    auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < giveUp) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[512];
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(got));
        if (seen.find("First frame shown") != std::string::npos) return true;
    }
    return false;
}

void BM_IdleWindow(benchmark::State& state, const char* renderer) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        state.SkipWithError("No display: run under xvfb-run, or set SDL_VIDEODRIVER");
        return;
    }
    const int mines = static_cast<int>(state.range(0));
    fs::path save = saveWithMines(mines);
    double firstFrameMs = 0, cpuShare = 0, peakMB = 0, threads = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("No pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // The first frame is a start-up detail, said only with --verbose.
        std::vector<std::string> args = {GOLDFORGE_BINARY, "--save", save.string(),
                                         "--renderer",     renderer, "--verbose"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t game = 0;
        auto started = Clock::now();
        int failed = posix_spawn(&game, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (failed != 0 || !waitForFirstFrame(pipeEnds[0])) {
            if (game > 0) kill(game, SIGKILL), waitpid(game, nullptr, 0);
            close(pipeEnds[0]);
            state.SkipWithError("The game showed no first frame");
            break;
        }
        firstFrameMs += std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        std::this_thread::sleep_for(warmUp);
        double before = cpuSeconds(game);
        auto from = Clock::now();
        std::this_thread::sleep_for(stretch);
        double used = cpuSeconds(game) - before;
        cpuShare += 100.0 * used / std::chrono::duration<double>(Clock::now() - from).count();
        peakMB += static_cast<double>(statusField(game, "VmHWM")) / 1024.0;
        threads += static_cast<double>(statusField(game, "Threads"));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(pipeEnds[0]);
        std::this_thread::sleep_for(settle);
        state.SetIterationTime(std::chrono::duration<double>(stretch).count());
    }
    fs::remove_all(save.parent_path());
    double runs = static_cast<double>(state.iterations());
    if (runs == 0) return;
    state.counters["first_frame_ms"] = firstFrameMs / runs;
    state.counters["first_frame_aim_ms"] = firstFrameAimMs;
    state.counters["idle_cpu_pct"] = cpuShare / runs;
    state.counters["idle_cpu_aim_pct"] = idleCpuAimPercent;
    state.counters["peak_MB"] = peakMB / runs;
    state.counters["peak_aim_MB"] = peakMemoryAimMB;
    state.counters["threads"] = threads / runs;
}
double lowest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double highest(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

void oneRunEach(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    b->ComputeStatistics("min", lowest)->ComputeStatistics("max", highest);
}
BENCHMARK_CAPTURE(BM_IdleWindow, software, "software")->Apply(oneRunEach);
// The aims are the software path's; on a machine without a GPU this path is Mesa's rasterizer.
BENCHMARK_CAPTURE(BM_IdleWindow, gpu, "gpu")->Apply(oneRunEach);

}  // namespace
}  // namespace gf

// Three repetitions unless the command line asks for another number.
int main(int argc, char** argv) {
    return gf::runForMedians(argc, argv, 3) ? 0 : 1;
}

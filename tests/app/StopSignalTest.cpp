// The real game stopped by the signals a terminal, a service manager or a closed session sends: each
// ends the run as a quit does, headless or windowed, and the exit status says which signal it was.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "core/SD.h"
#include "platform/OffscreenDrivers.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(StopSignalTest, EachStopSignalEndsAnyRunAsAQuitDoes) {
    useOffscreenDrivers();
    const std::vector<std::pair<int, const char*>> signals = {
        {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
    for (const bool headless : {true, false}) {
        for (const auto& [signal, name] : signals) {
            SCOPED_TRACE(std::string(headless ? "headless, " : "windowed, ") + name);
            TempFolder folder;
            const fs::path save = folder / "save.db";
            std::vector<std::string> args{"--save", save.string(), "--seconds", "100000"};
            if (headless) args.push_back("--headless");
            GameProcess game({args});
            // Sent during the start: the run still plays its first frame and quits as after any other.
            // The game takes its lock after it set up its signal handling.
            while (!lockHeld(save.string() + ".lock")) std::this_thread::sleep_for(1ms);
            game.signal(signal);
            const GameExit run = game.waitAtMost(20s);

            EXPECT_FALSE(run.hung);
            ASSERT_TRUE(run.exited) << "died by signal " << run.signal << "\n" << run.err;
            EXPECT_EQ(run.code, 128 + signal) << run.err;
            if (headless) {
                EXPECT_NE(run.out.find("\"stopped_by\": \"" + std::string(name) + "\"}"), std::string::npos)
                    << run.out;
            }
            // The time of leaving is written only as the game quits, and the quit takes a backup.
            EXPECT_TRUE(fs::exists(save.string() + ".backup-1"));
            SqliteSaveStore store(save, SD::keyTypes());
            EXPECT_TRUE(store.exists(SD::KEY_PAUSEDATE.text()));
            EXPECT_TRUE(store.exists(SD::KEY_MINESTATES.text()));
        }
    }
}

}  // namespace
}  // namespace gf

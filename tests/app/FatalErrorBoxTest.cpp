// A windowed start that is refused shows why in a message box, on an X server of the test's own.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/GameProcess.h"
#include "app/XServer.h"
#include "platform/SaveLock.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// The first process whose parent is `parent`, or 0.
pid_t childOf(pid_t parent) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid: the name may hold spaces, so read past its last ')'.
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
            return static_cast<pid_t>(std::stoi(pid));
    }
    return 0;
}

bool endsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        // Gone, or a zombie waiting for its parent.
        if (!std::getline(stat, line) || line.substr(line.rfind(')') + 2, 1) == "Z") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The box waits for a click in a process forked from the game's: a session ending the game sends one
// of them SIGTERM, and neither may sit deaf to it.
TEST(FatalErrorBoxTest, TheBoxOfARefusedStartAndItsGameEndOnSigterm) {
    if (!XServer::onPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
    for (const bool toTheBox : {true, false}) {
        SCOPED_TRACE(toTheBox ? "SIGTERM to the box" : "SIGTERM to the game");
        TempFolder folder;
        XServer server(folder / "xvfb.log");
        ASSERT_TRUE(server.display) << readFile(folder / "xvfb.log");
        const fs::path save = folder / "save.db";
        const SaveLock held(save);  // another game plays on this save

        GameProcess game({{"--save", save.string(), "--renderer", "software"}});
        pid_t boxProcess = 0;
        for (int i = 0; i < 300 && boxProcess == 0; ++i) {
            boxProcess = childOf(game.pid());
            if (boxProcess == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_NE(boxProcess, 0) << "no box came up: " << game.errSoFar();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // waiting for a click by now

        ::kill(toTheBox ? boxProcess : game.pid(), SIGTERM);
        const GameExit ended = game.waitAtMost(std::chrono::seconds(10));
        EXPECT_FALSE(ended.hung);
        if (toTheBox) {
            EXPECT_EQ(ended.code, 1) << ended.err;
            EXPECT_NE(ended.err.find("in use by another goldforge"), std::string::npos) << ended.err;
        } else {
            EXPECT_EQ(ended.signal, SIGTERM) << ended.err;
            // Left behind by its game, the box still ends on the signal a session sends it.
            ::kill(boxProcess, SIGTERM);
        }
        EXPECT_TRUE(endsWithin(boxProcess, std::chrono::seconds(5)));
        ::kill(boxProcess, SIGKILL);
    }
}

}  // namespace
}  // namespace gf

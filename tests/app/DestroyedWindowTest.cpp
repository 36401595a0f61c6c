// The game's window destroyed by another X client, on an X server of the test's own.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/CommandOutput.h"
#include "app/GameProcess.h"
#include "core/SD.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    for (std::size_t from = 0; from <= rest.size();) {
        const std::size_t colon = std::min(rest.find(':', from), rest.size());
        const std::string folder = rest.substr(from, colon - from);
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
        from = colon + 1;
    }
    return false;
}

// Xvfb on a display number it picks itself; its own log goes beside the test's files.
class XServer {
  public:
    explicit XServer(const fs::path& log) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        const std::string readyFd = std::to_string(ready[1]), logFile = log.string();
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            const int err = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 1);
            ::dup2(err, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-nolisten", "tcp", "-screen", "0",
                     "800x1000x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char c;
        while (::poll(&wait, 1, 10'000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~XServer() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    std::optional<std::string> display;

  private:
    pid_t _pid = -1;
};

// Sets variables for this test's children, and puts back what was there.
class Environment {
  public:
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        for (const auto& [name, value] : _saved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST(DestroyedWindowTest, AWindowDestroyedByAnotherProgramEndsTheGameAsACloseDoes) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder folder;
    XServer server(folder / "xvfb.log");
    ASSERT_TRUE(server.display) << readFile(folder / "xvfb.log");
    Environment environment;
    environment.set("DISPLAY", *server.display);
    environment.set("SDL_VIDEODRIVER", "x11");
    environment.set("SDL_AUDIODRIVER", "dummy");

    const fs::path save = folder / "save.db";
    GameProcess game({{"--save", save.string(), "--seconds", "120", "--renderer", "software"}});
    const std::string xdotoolLog = (folder / "xdotool.log").string();
    std::string window;
    for (int i = 0; i < 300 && window.empty(); ++i) {
        window = commandOutput("xdotool search --onlyvisible --name '^Goldforge$' 2>>'" + xdotoolLog + "' | head -n 1");
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(window.empty()) << game.errSoFar() << readFile(xdotoolLog);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // some frames drawn into it
    window.pop_back();
    ASSERT_EQ(std::system(("xdotool windowclose " + window).c_str()), 0);

    const GameExit ended = game.wait();
    EXPECT_TRUE(ended.exited);
    EXPECT_EQ(ended.code, 0) << ended.err;
    EXPECT_EQ(ended.err.find("X Error"), std::string::npos) << ended.err;
    EXPECT_NE(ended.err.find("Another program destroyed the window"), std::string::npos) << ended.err;
    // The time of leaving is written only as the game quits: the last commit happened.
    SqliteSaveStore store(save, SD::keyTypes());
    EXPECT_TRUE(store.exists(SD::KEY_PAUSEDATE.text()));
}

}  // namespace
}  // namespace gf

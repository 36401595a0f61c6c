#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Environment.h"

namespace gf {

// Xvfb on a display number it picks itself; its own log goes beside the test's files. While it lives,
// the test's children play on it, with the software renderer's X11 driver and no sound.
class XServer {
  public:
    explicit XServer(const std::filesystem::path& log) {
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
        if (number.empty()) return;
        display = ":" + number;
        _environment.set("DISPLAY", *display);
        _environment.set("SDL_VIDEODRIVER", "x11");
        _environment.set("SDL_AUDIODRIVER", "dummy");
    }
    ~XServer() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Whether a program the tests drive the server with (Xvfb itself, xdotool) is on the PATH.
    static bool onPath(const std::string& program) {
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

    std::optional<std::string> display;

  private:
    pid_t _pid = -1;
    Environment _environment;
};

}  // namespace gf

#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/TempFolder.h"

namespace gf {

// The real game binary as a child process, with what a test needs to make its world hostile.
struct GameLaunch {
    std::vector<std::string> args;
    // Run as nobody when the tests run as root, who writes through read-only folders.
    bool unprivileged = false;
    // Bytes a file may grow to: writes past it fail as on a full disk.
    long fileSizeLimit = 0;
};

struct GameExit {
    bool exited = false;  // false: killed by a signal
    bool hung = false;    // killed by the test after waiting too long
    int code = -1;
    int signal = 0;
    std::string out, err;
};

class GameProcess {
  public:
    explicit GameProcess(const GameLaunch& launch) {
        const std::string out = (_logs / "out").string(), err = (_logs / "err").string();
        std::filesystem::permissions(_logs.path(), std::filesystem::perms::all);
        // Everything the child needs is made before the fork: it only calls what is safe there.
        const bool dropRoot = launch.unprivileged && ::geteuid() == 0;
        std::vector<std::string> args{GOLDFORGE_BINARY};
        if (dropRoot) {
            // The build tree may lie in a folder nobody cannot enter: nobody runs a copy beside the logs.
            const std::filesystem::path copy = _logs / "goldforge";
            std::filesystem::copy_file(GOLDFORGE_BINARY, copy);
            args.front() = copy.string();
        }
        args.insert(args.end(), launch.args.begin(), launch.args.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit),
                           static_cast<rlim_t>(launch.fileSizeLimit)};
        _pid = ::fork();
        if (_pid != 0) return;
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), 2);
        if (launch.fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (dropRoot) {
            const gid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (_pid > 0 && !_reaped) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    pid_t pid() const { return _pid; }
    void kill() { ::kill(_pid, SIGKILL); }
    void signal(int number) { ::kill(_pid, number); }
    GameExit wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        return reaped(status, false);
    }
    // A game that hangs fails the test instead of stopping the suite.
    GameExit waitAtMost(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &status, 0);
                return reaped(status, true);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return reaped(status, false);
    }
    std::string errSoFar() const { return readFile(_logs / "err"); }

  private:
    GameExit reaped(int status, bool hung) {
        _reaped = true;
        GameExit result;
        result.hung = hung;
        result.exited = WIFEXITED(status);
        result.code = result.exited ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        result.out = readFile(_logs / "out");
        result.err = readFile(_logs / "err");
        return result;
    }

    TempFolder _logs;
    pid_t _pid = -1;
    bool _reaped = false;
};

inline GameExit runGameBinary(const GameLaunch& launch) {
    GameProcess game(launch);
    return game.wait();
}

// Whether a game holds this lock, read from the kernel's list of locks: a probe that took the lock
// itself, even for a moment, could make a game starting just then find its save in use.
inline bool lockHeld(const std::filesystem::path& lock) {
    struct stat file{};
    if (::stat(lock.c_str(), &file) != 0) return false;
    char identity[64];
    std::snprintf(identity, sizeof identity, " %02x:%02x:%llu ", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long long>(file.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos && (line + ' ').find(identity) != std::string::npos)
            return true;
    return false;
}

}  // namespace gf

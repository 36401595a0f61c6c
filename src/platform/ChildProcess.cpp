/*
 * Starts a command without a shell, drains its standard output through a pipe while it runs, then
 * waits for it and reads its standard error from a memory file. Failures before the child runs
 * return early with error set and status still -1.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

extern char** environ;

namespace gf {

namespace {
// Appends until end of file. A read interrupted by a signal is retried; another error ends the
// loop and keeps what was already read.
void readAll(int fd, std::string& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            into.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
}
}  // namespace

ChildProcess::Result ChildProcess::run(const std::vector<std::string>& command) {
    Result result;
    if (command.empty()) {
        result.error = "no command";
        return result;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.error = std::generic_category().message(errno);
        return result;
    }
    // A file in memory rather than a second pipe: read once the child ends, it can never fill and stall
    // the child while its standard output is being read.
    const int errFile = ::memfd_create("child-stderr", MFD_CLOEXEC);
    if (errFile < 0) {
        result.error = std::generic_category().message(errno);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so the child keeps just these two while the
    // original descriptors close at exec.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFile, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The first word is used as a path, with no search through PATH. The error comes back as the
    // return value, so errno is not consulted.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed != 0) {
        ::close(pipeEnds[0]);
        ::close(errFile);
        result.error = command[0] + ": " + std::generic_category().message(failed);
        return result;
    }
    // Reading comes before waiting, because a child blocked on a full pipe would never exit. End
    // of file needs our own write end closed first.
    readAll(pipeEnds[0], result.out);
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ::lseek(errFile, 0, SEEK_SET);
    readAll(errFile, result.err);
    ::close(errFile);
    // A child ended by signal 9 reports 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace gf

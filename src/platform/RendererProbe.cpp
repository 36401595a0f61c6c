/*
 * Finds out in a separate process whether OpenGL draws on a GPU, so that a slow or crashing driver
 * does not take the caller with it. runChild() is the child's side; its return value has to become
 * the exit status, which poll() compares with gpuFound. start() spawns the child with a pipe on
 * its stderr, and poll() must then be called repeatedly, since it relays the output, enforces the
 * deadline and stores the verdict. readVerdict() reads that note back, and chooseRenderer() uses
 * it when nothing more explicit was asked.
 */
#include "platform/RendererProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "platform/OutputFile.h"
#include "platform/PathPolicy.h"
#include "platform/PathRefused.h"

extern char** environ;

namespace gf {

namespace fs = std::filesystem;

namespace {

constexpr unsigned glRendererName = 0x1F01;  // GL_RENDERER
// The note holds one word; anything longer is not ours.
constexpr std::size_t verdictFileLimit = 4096;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Both keep() and readVerdict() take their words from here, so what one writes the other
// understands.
const char* verdictWord(RendererKind kind) {
    return kind == RendererKind::Gpu ? "gpu" : "software";
}

}  // namespace

int RendererProbe::runChild() {
    // The parent passes on all it hears as detail, for its own terminal to show or not.
    Log::setQuietest(LogLevel::Detail);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return noOpenGl;
    SDL_Window* window =
        SDL_CreateWindow("Goldforge probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Each step runs only if the one before gave something; otherwise `name` ends up null and the
    // verdict stays noOpenGl.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const unsigned char* name = getString ? getString(glRendererName) : nullptr;
    int verdict = noOpenGl;
    if (name) {
        std::string renderer(reinterpret_cast<const char*>(name));
        verdict = isSoftwareRasterizer(renderer) ? softwareRasterizer : gpuFound;
        Log::detail("[RendererProbe] OpenGL draws with " + renderer);
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return verdict;
}

bool RendererProbe::isSoftwareRasterizer(std::string_view glRenderer) {
    std::string name = lowerCase(glRenderer);
    // Matched anywhere in the lower-cased name, so "GDI Generic" is caught, and so is "llvmpipe"
    // with details after it.
    for (std::string_view known : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"})
        if (name.find(known) != std::string::npos) return true;
    return false;
}

std::optional<RendererKind> RendererProbe::readVerdict(const fs::path& file) {
    std::error_code missing;
    // symlink_status does not follow links: a missing note is passed over silently, while a
    // dangling link goes on to readBounded(), which refuses it with a warning.
    if (!fs::exists(fs::symlink_status(file, missing))) return std::nullopt;
    std::string text;
    try {
        text = PathPolicy::readBounded(file, verdictFileLimit, "the renderer note");
    } catch (const PathRefused& refused) {
        Log::warning("[RendererProbe] " + std::string(refused.what()) + "; asking the system again");
        return std::nullopt;
    }
    std::istringstream in(text);
    std::string word;
    if (!(in >> word)) return std::nullopt;
    if (word == verdictWord(RendererKind::Gpu)) return RendererKind::Gpu;
    if (word == verdictWord(RendererKind::Software)) return RendererKind::Software;
    Log::warning("[RendererProbe] " + file.string() + " holds '" + word.substr(0, 40) +
                 "', not gpu or software; asking the system again");
    return std::nullopt;
}

RendererProbe::~RendererProbe() {
    if (_chatter >= 0) close(_chatter);
    // Besides having nothing to stop, kill() with 0 would signal the whole process group.
    if (_child <= 0) return;
    kill(_child, SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie.
    waitpid(_child, nullptr, 0);
}

bool RendererProbe::start(const std::vector<std::string>& command, fs::path verdictFile,
                          std::chrono::milliseconds timeout) {
    // One child at a time: a second start would overwrite the pid and pipe of the first. poll()
    // sets _child back to 0 once it has a verdict.
    if (_child > 0 || command.empty()) return false;
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int chatter[2];
    if (pipe2(chatter, O_CLOEXEC) != 0) {
        Log::warning(std::string("[RendererProbe] Cannot start ") + command[0] + ": " +
                     std::generic_category().message(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made on stderr stays open across exec, while both original pipe ends close there
    // through O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, chatter[1], STDERR_FILENO);
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(chatter[1]);
    if (failed != 0) {
        close(chatter[0]);
        Log::warning("[RendererProbe] Cannot start " + command[0] + ": " +
                     std::generic_category().message(failed));
        return false;
    }
    _child = child;
    _chatter = chatter[0];
    // poll() must not wait for output: with the pipe empty, read() now fails at once and ends the
    // loop in relayChatter().
    fcntl(_chatter, F_SETFL, O_NONBLOCK);
    _unfinishedLine.clear();
    _verdictFile = std::move(verdictFile);
    _deadline = std::chrono::steady_clock::now() + timeout;
    return true;
}

std::optional<RendererKind> RendererProbe::poll() {
    if (_child <= 0) return std::nullopt;
    int status = 0;
    pid_t done = waitpid(_child, &status, WNOHANG);
    // Comes after waitpid: if the child has ended, all it wrote is already in the pipe and this
    // last read gets it. Reading on every poll also keeps a talkative child from blocking on a
    // full pipe.
    relayChatter(done != 0);
    if (done == 0) {
        if (std::chrono::steady_clock::now() < _deadline) return std::nullopt;
        Log::warning("[RendererProbe] Asking OpenGL took too long; staying with the software renderer");
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
        relayChatter(true);
        _child = 0;
        // A timeout is stored like any other verdict, so a later readVerdict() gives software
        // rather than nothing.
        keep(RendererKind::Software);
        return RendererKind::Software;
    }
    _child = 0;
    // Only a normal exit with gpuFound counts as a GPU. A crash, another exit status or a failed
    // waitpid (-1) all mean software.
    RendererKind verdict = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == gpuFound
                               ? RendererKind::Gpu
                               : RendererKind::Software;
    keep(verdict);
    return verdict;
}

void RendererProbe::relayChatter(bool ended) {
    char buffer[4096];
    ssize_t got;
    while ((got = read(_chatter, buffer, sizeof buffer)) > 0) _unfinishedLine.append(buffer, got);
    // Ends a last line that came without a newline. Until then a partial line waits: "a\nb" logs
    // "a" now and keeps "b" for the next read.
    if (ended) _unfinishedLine += '\n';
    for (std::size_t end; (end = _unfinishedLine.find('\n')) != std::string::npos;) {
        std::string line = _unfinishedLine.substr(0, end);
        _unfinishedLine.erase(0, end + 1);
        if (line.empty()) continue;
        Log::detail(line.starts_with("[") ? line : "[RendererProbe] " + line);
    }
    if (!ended) return;
    close(_chatter);
    _chatter = -1;
}

void RendererProbe::keep(RendererKind verdict) {
    Log::detail(std::string("[RendererProbe] Later starts draw with the ") +
                (verdict == RendererKind::Gpu ? "GPU" : "software") + " renderer");
    // Written whole or not at all, so that a kill midway never leaves half a word to be misread.
    try {
        // A failed write is only logged, so the verdict still holds for this run.
        OutputFile(_verdictFile).write(std::string(verdictWord(verdict)) + "\n");
    } catch (const std::exception& error) {
        Log::warning("[RendererProbe] " + std::string(error.what()) + "; the next start asks again");
    }
}

RendererChoice chooseRenderer(std::optional<RendererKind> asked, const char* sdlHint,
                              std::optional<RendererKind> verdict) {
    if (asked) return {*asked, false};
    // A hint that is set but not "software" counts as Gpu, "opengl" for one. The second field is
    // true only in the last case, when no wish, hint or stored verdict decides.
    if (sdlHint && *sdlHint)
        return {std::string_view(sdlHint) == "software" ? RendererKind::Software : RendererKind::Gpu, false};
    if (verdict) return {*verdict, false};
    return {RendererKind::Software, true};
}

}  // namespace gf

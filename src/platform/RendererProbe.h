#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RendererKind.h"

namespace gf {

// Whether OpenGL on this machine runs on a real GPU. Asking needs a GL context, and making one loads
// the driver: without a GPU that is a software rasterizer of some 50 MB with a core's worth of threads,
// slower than SDL's own software renderer. So a short-lived child process asks, and its verdict is kept
// in a file, so that later starts know at once. What the child and its GL driver print is passed on as
// detail lines: driver chatter is no news to a player.
class RendererProbe {
  public:
    // Exit codes of the child.
    static constexpr int gpuFound = 0, softwareRasterizer = 1, noOpenGl = 2;

    // The child's side: makes a hidden GL window, reads the renderer's name and returns the exit code.
    static int runChild();
    // OpenGL renderer names of the rasterizers that run on the processor.
    static bool isSoftwareRasterizer(std::string_view glRenderer);

    // The verdict kept in `file`; none when there is no file or it holds anything else.
    static std::optional<RendererKind> readVerdict(const std::filesystem::path& file);

    RendererProbe() = default;
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    // A child still running is killed, and no verdict is kept: the next start asks again.
    ~RendererProbe();

    // Runs `command` (the game itself, asked to probe) as the child. False when it cannot start.
    bool start(const std::vector<std::string>& command, std::filesystem::path verdictFile,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Looks, without waiting, whether the child is done; when it is, keeps and returns the verdict. A
    // child that crashes, fails or outlives its time gives the software renderer: its GL is no use.
    std::optional<RendererKind> poll();
    bool running() const { return _child > 0; }

  private:
    void keep(RendererKind verdict);
    // Logs the child's complete lines that have come in; at its end, the rest too.
    void relayChatter(bool ended);

    pid_t _child = 0;
    int _chatter = -1;  // the reading end of the child's stderr
    std::string _unfinishedLine;
    std::filesystem::path _verdictFile;
    std::chrono::steady_clock::time_point _deadline;
};

// The renderer to start on: the command line's choice, else SDL's render-driver hint, else the kept
// verdict, else the software renderer (with `probe` set: the verdict is not known yet).
struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    bool probe = false;
};
RendererChoice chooseRenderer(std::optional<RendererKind> asked, const char* sdlHint,
                              std::optional<RendererKind> verdict);

}  // namespace gf

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/OutputFile.h"
#include "platform/RendererKind.h"

namespace gf {

class SaveSchedule;

struct WindowedRunOptions {
    std::optional<double> seconds;          // stop after this much game time
    std::optional<OutputFile> screenshot;   // then write the screen here
    std::optional<RendererKind> renderer;   // asked for on the command line
    std::filesystem::path rendererVerdict;  // where the probe's verdict is kept
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::function<void(double gameSeconds)> afterFrame;  // runs after every frame played
};

// Plays the active scene in a window with sound until the window closes (or the seconds run out).
// Returns the process exit code.
int runWindowed(const WindowedRunOptions& options, SaveSchedule& schedule);

}  // namespace gf

#pragma once

#include <filesystem>
#include <optional>

namespace gf {

class SaveSchedule;

struct WindowedRunOptions {
    std::optional<double> seconds;                    // stop after this much game time
    std::optional<std::filesystem::path> screenshot;  // then write the screen here
};

// Plays the active scene in a window with sound until the window closes (or the seconds run out).
// Returns the process exit code.
int runWindowed(const WindowedRunOptions& options, SaveSchedule& schedule);

}  // namespace gf

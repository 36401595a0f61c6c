#pragma once

#include <chrono>

#include "app/Options.h"

namespace gf {

// Plays the game as the options say, on the save they name, in the calling thread's world, and returns
// the process exit code: 0; 1 when the save cannot be kept or anything else stops the game; 2 when a
// path given cannot be used; 128 + the signal when SIGINT, SIGTERM or SIGHUP ended the run, which it
// did as a quit does. A failure ends the run with one message naming the cause (and a message box in a windowed run); the
// file keeps its last commit.
// `started` is when the process began, for the time to the first frame.
int runGame(const Options& options,
            std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());

}  // namespace gf

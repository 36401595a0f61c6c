#pragma once

#include "app/Options.h"

namespace gf {

// Plays the game as the options say, on the save they name, and returns the process exit code: 0, or 1
// when the save cannot be kept or anything else stops the game. Such a failure ends the run with one
// message naming the cause (and a message box in a windowed run); the file keeps its last commit.
int runGame(const Options& options);

}  // namespace gf

#pragma once

#include <string>
#include <vector>

#include "app/Options.h"

namespace gf {

// Plays the sweep the options ask for (`--seeds`): each seed a new game on its own save in the save
// folder, run as a lone headless game of this program with the sweep's other arguments, `jobs` at a
// time. Prints each game's summary with its seed, in seed order, and draws the report from the games'
// timelines (written beside the saves when no timeline folder is given). Returns the exit code: 0, or
// 1 when the folders cannot be used, a game failed or the report cannot be written.
int runSweep(const Options& options, const std::vector<std::string>& arguments);

}  // namespace gf

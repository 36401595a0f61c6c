#pragma once

#include "app/Options.h"

namespace gf {

// Plays the sweep the options ask for (`--seeds`): each seed a new game on its own save in the save
// folder, played as its lone headless game with the sweep's other options would be, `jobs` at a time,
// each on a thread of this process in a world of its own. Prints each game's summary with its seed, in
// seed order, and draws the report from the games' timelines (written beside the saves when no timeline
// folder is given). Returns the exit code: 0; 1 when the folders cannot be used, a game failed or the
// report cannot be written; 2 when the card list cannot be read.
int runSweep(const Options& options);

}  // namespace gf

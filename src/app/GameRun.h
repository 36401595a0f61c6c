#pragma once

#include <chrono>
#include <ostream>

#include "app/Options.h"

namespace gf {

// Plays the game as the options say, on the save they name, in the calling thread's world, and returns
// the process exit code: 0; 1 when the save cannot be kept or anything else stops the game; 2 when a
// path given cannot be used; 128 + the signal when SIGINT, SIGTERM or SIGHUP ended the run, which it
// did as a quit does. A failure ends the run with one message naming the cause (and a message box in a
// windowed run); the file keeps its last commit. `started` is when the process began, for the time to
// the first frame.
int runGame(const Options& options,
            std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());

// Where a run writes: its summary to `out`; its messages, and its progress bar when `terminal`, to `err`.
struct RunStreams {
    std::ostream& out;
    std::ostream& err;
    bool terminal;
};

// Makes the list `--cards` names the one every later game plays, if it names one; 2, after a message
// naming the path, when it cannot be read.
int chooseCardsAsAsked(const Options& options, std::ostream& err);

// The same run for a caller that sees to the stop signals itself and reads what the run writes, such as
// one game of a sweep on a thread of its own; its status counts no signal.
int playGame(const Options& options, const RunStreams& streams,
             std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());

}  // namespace gf

#pragma once

namespace gf {

// What one pass of the windowed loop does.
struct FramePace {
    int steps = 1;     // game frames stepped
    bool draw = true;  // whether the screen is drawn and shown
    int periods = 1;   // display frame periods the pass lasts
};

// Watched, each display period steps one frame and shows it. Out of focus nobody watches closely: every
// other period only, two steps to each picture, so game time keeps its pace while the drawing, most of
// an idle frame's cost, halves. Out of sight (minimised or hidden: the game is away then) nothing is
// stepped or drawn, and the loop only listens for the return, at the out-of-focus pace.
FramePace framePace(bool unfocused, bool paused);

}  // namespace gf

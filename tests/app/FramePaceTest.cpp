#include "app/FramePace.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/HeadlessRun.h"
#include "platform/SdlInput.h"

namespace gf {
namespace {

constexpr int displayRate = 60;

struct WallSecond {
    int steps = 0, draws = 0;
};

// The passes the windowed loop makes in one second of a 60 Hz display, as the pace plans them.
WallSecond playWallSecond(const SdlInput& input) {
    WallSecond second;
    for (int periods = 0; periods < displayRate;) {
        const FramePace pace = framePace(input.unfocused(), input.paused());
        if (pace.periods <= 0) {
            ADD_FAILURE() << "a pass that lasts no time";
            break;
        }
        second.steps += pace.steps;
        second.draws += pace.draw ? 1 : 0;
        periods += pace.periods;
    }
    return second;
}

// The window's events reach the pace through the front end's input, as in the game.
TEST(FramePaceTest, OutOfFocusHalvesTheDrawingAtTheSamePaceAndOutOfSightNothingRuns) {
    struct Phase {
        const char* window;
        std::vector<Uint8> events;
        int stepsPerSecond, drawsPerSecond;
    };
    const Phase phases[] = {
        {"focused", {}, 60, 60},
        {"unfocused", {SDL_WINDOWEVENT_FOCUS_LOST}, 60, 30},
        {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, 0, 0},
        {"restored, focus not back yet", {SDL_WINDOWEVENT_RESTORED}, 60, 30},
        {"focused again", {SDL_WINDOWEVENT_FOCUS_GAINED}, 60, 60},
    };
    SdlInput input;
    for (const Phase& phase : phases) {
        for (Uint8 type : phase.events) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = type;
            input.handle(event);
        }
        const WallSecond second = playWallSecond(input);
        EXPECT_EQ(second.steps, phase.stepsPerSecond) << phase.window;
        EXPECT_EQ(second.draws, phase.drawsPerSecond) << phase.window;
        // Watched or not, a wall second plays a game second.
        if (second.steps > 0) {
            EXPECT_FLOAT_EQ(second.steps * fixedFrame, 1.0f) << phase.window;
        }
    }
}

}  // namespace
}  // namespace gf

/*
 * Keeps input in the current world and ages it between frames.
 */
#include "engine/Input.h"

#include "engine/World.h"

namespace gf {

void Input::State::endFrame() {
    if (touch) {
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
            touch.reset();
        else
            touch->phase = TouchPhase::Stationary;
    }
    // wheelAt is not reset here: it keeps the last wheel turn's point.
    keysDown.clear();
    zoomDelta = 0;
    zoomFocus.reset();
    wheelDelta = 0;
}

Input::State& Input::state() {
    return World::current().input;
}

}  // namespace gf

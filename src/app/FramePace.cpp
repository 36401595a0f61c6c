/*
 * Chooses the loop's pace; paused is tested first and so outranks unfocused.
 */
#include "app/FramePace.h"

namespace gf {

FramePace framePace(bool unfocused, bool paused) {
    if (paused) return {.steps = 0, .draw = false, .periods = 2};
    if (unfocused) return {.steps = 2, .draw = true, .periods = 2};
    return {};
}

}  // namespace gf

#pragma once

#include <functional>

#include "app/StateSummary.h"

namespace gf {

inline constexpr float fixedFrame = 1.0f / 60.0f;

// Steps the active scene at the fixed frame for that many seconds of game time, as fast as the machine
// allows, then sends the quit notice. `afterFrame` runs after every frame with the game seconds so far.
StateSummary runHeadless(double seconds, const std::function<void(double)>& afterFrame = {});

}  // namespace gf

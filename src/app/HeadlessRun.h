#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/StateSummary.h"

namespace gf {

inline constexpr float fixedFrame = 1.0f / 60.0f;

// Steps the active scene at the fixed frame for that many seconds of game time, as fast as the machine
// allows, or until a stop signal comes, then sends the quit notice. Time away that the game asks to play is played besides, with no
// `afterFrame`. `afterFrame` runs after every frame with the game seconds so far.
// The wall clock of a headless run: the start plus the game time so far, so the same run repeats. When
// `awayMinutes` is given, the save says the game was left that long before the start.
void useHeadlessClock(std::int64_t startTicks, std::optional<double> awayMinutes);

StateSummary runHeadless(double seconds, const std::function<void(double)>& afterFrame = {});

}  // namespace gf

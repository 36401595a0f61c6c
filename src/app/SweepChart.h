#pragma once

#include <cstdint>
#include <vector>

#include "app/TimelineRows.h"
#include "engine/Image.h"

namespace gf {

struct SeedTimeline {
    std::uint32_t seed = 0;
    std::vector<TimelineRow> rows;
};

// A sweep of seeds as one picture: minute by minute, the median and the range over the seeds of the
// gold in hand and of the coffer's income per second, on log scales, then strips with every seed's
// purchases and the moments each seed owned everything.
Image drawSweepChart(const std::vector<SeedTimeline>& seeds);

}  // namespace gf

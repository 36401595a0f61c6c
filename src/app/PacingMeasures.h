#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/SweepChart.h"

namespace gf {

// What a designer asks of one seed's timeline when tuning the pace of the economy.
struct SeedPacing {
    std::uint32_t seed = 0;
    std::optional<double> firstForgeLevel;  // seconds to the first forge level bought
    double longestWait = 0;            // seconds, the longest stretch without a purchase in the first 4 hours
    std::vector<double> hourlyIncome;  // the coffer's gold in each whole hour of the run
    // The largest grant against 30 minutes of the income of the 10 minutes before it (at least 1 gold a
    // second): above 1 it is worth more than that.
    double largestGrantShare = 0;
    double largestGrant = 0, largestGrantAt = 0;
    std::optional<double> complete;  // seconds to everything owned
};

SeedPacing measurePacing(const SeedTimeline& timeline);

// The measures of a sweep as a Markdown table: each with its median over the seeds, the worst seed and
// every seed's figure.
std::string pacingTable(const std::vector<SeedPacing>& seeds);

}  // namespace gf

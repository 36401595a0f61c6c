#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace gf {

// One row of a run's timeline, as the game writes it.
struct TimelineRow {
    double seconds = 0;
    std::string kind;  // purchase, grant, income or complete
    std::string what;
    std::int64_t amount = 0;
    std::int64_t gold = 0;  // the balance after the row
};

struct TimelineRead {
    std::vector<TimelineRow> rows;
    std::string error;  // what was wrong and on which line; empty when the whole file read
};

// Reads a timeline back: the header, then one row a line. Stops at the first line that is not a row.
TimelineRead readTimeline(std::istream& in);

}  // namespace gf

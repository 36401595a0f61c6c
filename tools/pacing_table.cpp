// Reads a sweep's timelines (FOLDER/seed-N.csv) and prints the pacing measures as a Markdown table.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>

#include "app/PacingMeasures.h"

// Reads every timeline before measuring, so a file that cannot be read ends the run with 1 and
// leaves no partial table on the output. A wrong argument count ends it with 2.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::cerr << "usage: pacing_table FOLDER (the --timeline folder of a sweep)\n";
        return 2;
    }
    std::vector<gf::SeedTimeline> timelines;
    const std::regex name("seed-([0-9]+)\\.csv");
    std::error_code error;
    // If the folder cannot be opened, error is set and the loop runs zero times; the check after
    // it reports that.
    for (const auto& entry : fs::directory_iterator(argv[1], error)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        // The whole name must match: seed-12.csv gives seed 12, while seed-12.csv.bak is skipped.
        if (!std::regex_match(file, match, name)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        gf::TimelineRead read = gf::readTimeline(in);
        if (!read.error.empty()) {
            std::cerr << "pacing_table: " << entry.path().string() << ", " << read.error << "\n";
            return 1;
        }
        timelines.push_back({static_cast<std::uint32_t>(std::stoul(match[1])), std::move(read.rows)});
    }
    if (error || timelines.empty()) {
        std::cerr << "pacing_table: no seed-N.csv timelines in " << argv[1] << "\n";
        return 1;
    }
    // Directory order is unspecified. Sorting by number puts seed 2 before seed 10, which sorting
    // by name would not.
    std::sort(timelines.begin(), timelines.end(),
              [](const auto& a, const auto& b) { return a.seed < b.seed; });
    std::vector<gf::SeedPacing> seeds;
    for (const auto& timeline : timelines) seeds.push_back(gf::measurePacing(timeline));
    std::cout << gf::pacingTable(seeds);
    return 0;
}

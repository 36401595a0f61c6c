#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace gf {

// What a run printed, line by line.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A summary as it compares between runs: the wall time it took is the machine's, not the game's.
inline std::string withoutWallTime(const std::string& summary) {
    return std::regex_replace(summary, std::regex("\"wall_seconds\": [0-9.]+, "), "");
}

}  // namespace gf

#pragma once

#include <cstdio>
#include <string>

namespace gf {

// What a shell command prints on its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
    if (pipe) pclose(pipe);
    return text;
}

}  // namespace gf

#pragma once

#include <cstdio>
#include <string>

namespace gf {

// A shell command's exit status, as pclose gives it, and what it printed on its standard output.
struct CommandRun {
    int status = -1;
    std::string output;
};

inline CommandRun runCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    if (pipe) run.status = pclose(pipe);
    return run;
}

inline std::string commandOutput(const std::string& command) {
    return runCommand(command).output;
}

}  // namespace gf

#pragma once

#include <string>
#include <vector>

namespace gf {

// A command run to its end as a child process, its standard output and standard error collected. Its
// standard error is not ours, so a child never sees our terminal (and draws no progress bar on it).
struct ChildProcess {
    struct Result {
        int status = -1;  // the exit code; 128 + the signal when a signal ended it; -1 when it never ran
        std::string out;
        std::string err;
        std::string error;  // why it never ran
    };
    static Result run(const std::vector<std::string>& command);
};

}  // namespace gf

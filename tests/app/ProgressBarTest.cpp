/*
 * Checks the text ProgressBar::line builds from a Progress, then when a live bar writes to its
 * stream. Drawing depends on real elapsed time, so the second test has to sleep.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "app/ProgressBar.h"

namespace gf {
namespace {

TEST(ProgressBarTest, ShowsTheShareTheGameTimeOrSeedsTheSpeedAndTheTimeLeft) {
    struct Case {
        Progress progress;
        std::string line;
    };
    // In the seeds row, 600 in 70 seconds is a speed of 8.57, shown as 9x. The 2400 left take 280
    // seconds, or 4:40, at the unrounded speed; 9x would give 4:27. With no time elapsed or
    // nothing done, speed and time left are omitted.
    const Case cases[] = {
        {{0, 86400, 0, 0, 0}, "[--------------------]   0%  0s of 1d 00h"},
        {{43200, 86400, 1, 0, 0}, "[##########----------]  50%  12h 00m of 1d 00h  43200x  0:01 left"},
        {{725, 3600, 2.5, 0, 0}, "[####----------------]  20%  12m 05s of 1h 00m  290x  0:10 left"},
        // Done, and a run that went past its end, show a full bar and nothing left.
        {{90, 60, 3, 0, 0}, "[####################] 100%  1m 30s of 1m 00s  30x  0:00 left"},
        {{600, 3000, 70, 2, 10}, "[####----------------]  20%  seeds 2/10  9x  4:40 left"},
        {{0, 0, 5, 0, 0}, "[####################] 100%  0s of 0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressBar::line(c.progress), c.line);
}

TEST(ProgressBarTest, DrawsOnlyOnATerminalOnceTheWorkHasTakenASecondAndClearsItsLine) {
    std::ostringstream terminal, file;
    {
        // The inner scope ends both bars before the last checks, because clearing the line happens
        // on destruction.
        ProgressBar onTerminal(terminal, true, 10, 2);
        ProgressBar inFile(file, false, 10, 2);
        onTerminal.seedDone();
        inFile.seedDone();
        EXPECT_EQ(terminal.str(), "") << "drawn before a second had passed";
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        onTerminal.seedDone();
        inFile.seedDone();
        EXPECT_NE(terminal.str().find("\r[####################] 100%  seeds 2/2"), std::string::npos)
            << terminal.str();
    }
    // The carriage return goes back to the first column and the escape sequence erases to the
    // line's end.
    EXPECT_TRUE(terminal.str().ends_with("\r\033[K"));
    EXPECT_EQ(file.str(), "");
}

}  // namespace
}  // namespace gf

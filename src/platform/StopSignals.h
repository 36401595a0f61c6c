#pragma once

#include <csignal>

namespace gf {

// SIGINT, SIGTERM and SIGHUP end a run as a quit does: while this object lives, they only note that
// they came, and the run looks at the end of each frame and ends there, saving as it quits. The first
// one that came is kept.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came, or 0.
    static int received();
    // A run that ended well because a stop signal came exits with 128 plus the signal, as the shell
    // reports a process the signal ended; any other status stands.
    static int exitStatus(int status) {
        const int signal = received();
        return status == 0 && signal ? 128 + signal : status;
    }
    // "SIGTERM" and the like.
    static const char* name(int signal);
    // From here on they end the process at once, as they do where no object of this class lives: for a
    // run that has nothing left to save, and for processes forked from it.
    static void endProcessAtOnce();

  private:
    struct sigaction _previous[3];
};

}  // namespace gf

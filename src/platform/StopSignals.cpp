#include "platform/StopSignals.h"

#include <atomic>
#include <iterator>

namespace gf {

namespace {

constexpr int stopping[] = {SIGINT, SIGTERM, SIGHUP};
// Read by every thread that plays a game, written by the handler: an atomic that takes no lock is both
// safe in a handler and seen across threads.
std::atomic<int> first = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void note(int signal) {
    int none = 0;
    first.compare_exchange_strong(none, signal);
}

}  // namespace

StopSignals::StopSignals() {
    first = 0;
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // Calls under way go on (a sync, a wait for the next frame): the loop looks at its frame's end.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(stopping); ++i) sigaction(stopping[i], &action, &_previous[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(stopping); ++i) sigaction(stopping[i], &_previous[i], nullptr);
}

void StopSignals::endProcessAtOnce() {
    for (const int signal : stopping) std::signal(signal, SIG_DFL);
}

int StopSignals::received() {
    return first;
}

const char* StopSignals::name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace gf

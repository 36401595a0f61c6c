/*
 * Counts the caller's seconds down by reference in a coroutine, so that variable must outlive the
 * routine.
 */
#include "core/HoldBoost.h"

#include <utility>

#include "engine/ScopeExit.h"

namespace gf {

Routine holdBoost(int& secondsLeft, std::function<void()> begin, std::function<void()> rest) {
    begin();
    ScopeExit atEnd{std::move(rest)};
    while (secondsLeft > 0) {
        WaitSeconds second{1};
        co_await second;
        secondsLeft -= 1;
    }
}

}  // namespace gf

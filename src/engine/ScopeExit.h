#pragma once

#include <utility>

namespace gf {

// Runs its action when it goes out of scope. In a routine that is when the routine ends, and also when
// it is killed (its object deactivated or destroyed), because a killed routine's locals are destroyed:
//
//     Routine ForgeMaster::BoostMe(float power, int seconds) {
//         _boost += power;
//         ScopeExit takeBack{[this, power] { _boost -= power; }};
//         co_await WaitSeconds{static_cast<float>(seconds)};
//     }
template <class Action>
class [[nodiscard]] ScopeExit {
  public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ~ScopeExit() { _action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

  private:
    Action _action;
};

}  // namespace gf

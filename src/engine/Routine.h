#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace gf {

class RoutineScheduler;
struct RoutineSlot;

// A timed effect written as a C++20 coroutine. It is owned by a component and driven only by the frame
// loop's scheduler: it starts at once when handed to Component::StartRoutine and runs up to its first
// wait. An exception thrown inside a routine ends it and is rethrown by the scheduler once the
// resumption is over, so it leaves the frame loop like one thrown by an Update. The awaitables below are
// trivially destructible on purpose: g++ before 13 may destroy a temporary inside a co_await expression
// twice.
class Routine {
  public:
    struct promise_type {
        RoutineSlot* slot = nullptr;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    Handle release() { return std::exchange(_handle, {}); }

  private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Waits this many seconds of game time; resumes in the first frame whose time has reached the deadline.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame, after every Update and every timer of the frame.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace gf

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace gf {

class Component;
class GameObject;

enum class RoutineWait { None, Seconds, EndOfFrame };

struct RoutineSlot {
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    double wakeTime = 0;
    bool running = false;
    bool killed = false;
    bool finished = false;
};

struct RepeatingTimer {
    Component* owner = nullptr;
    std::string name;
    double nextTime = 0;
    float interval = 0;
    std::function<void()> call;
    bool cancelled = false;
};

// Runs the routines and repeating timers of one scene. Routines are only ever resumed from here (or
// once, when started), never from inside another routine: chains of nested resumptions overflow the
// stack in debug and sanitizer builds. A killed routine is destroyed, locals and all, at once when it
// waits, or as soon as it stops if it was running; never while it runs. Timers run for the life of
// their component, whether its object is active or not.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void start(Component& owner, Routine routine);
    void killOwnedBy(const Component& owner);
    std::size_t liveRoutines() const;

    void startTimer(Component& owner, std::string name, float delay, float interval,
                    std::function<void()> call);
    void cancelTimer(const Component& owner, const std::string& name);
    void cancelTimersOf(const Component& owner);

    // Frame phases, in this order: timers and routines whose wait is over, then end-of-frame routines.
    void runDue(double now);
    void runEndOfFrame();

  private:
    void runTimersAndRoutines(double now);
    void resume(RoutineSlot& slot);
    void destroyFrame(RoutineSlot& slot);
    void sweep();
    void forgetOne(const Component* owner);

    std::vector<std::unique_ptr<RoutineSlot>> _slots;
    // Live routines per owner: every deactivation asks to kill its component's routines, and most
    // components own none, so the slots are only walked for an owner that has some.
    std::unordered_map<const Component*, std::size_t> _liveByOwner;
    std::vector<std::unique_ptr<RepeatingTimer>> _timers;
    std::vector<std::size_t> _due;
    int _depth = 0;
    // Most frames nothing is due: the frame phases look at the lists only when a wait or a timer may
    // be over, a routine waits for the end of the frame, or one has finished or been killed.
    double _nextDue = 0;  // no timer or routine waiting for seconds is due before this
    bool _endOfFrameWaits = false;
    bool _sweepDue = false;
};

}  // namespace gf

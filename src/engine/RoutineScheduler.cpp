#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Component.h"
#include "engine/Time.h"

namespace gf {

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    RoutineSlot* slot = handle.promise().slot;
    slot->wait = RoutineWait::Seconds;
    slot->wakeTime = Time::time() + seconds;
}

void WaitEndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().slot->wait = RoutineWait::EndOfFrame;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& slot : _slots)
        if (slot->handle) slot->handle.destroy();
}

void RoutineScheduler::start(Component& owner, Routine routine) {
    auto slot = std::make_unique<RoutineSlot>();
    slot->handle = routine.release();
    slot->owner = &owner;
    slot->handle.promise().slot = slot.get();
    RoutineSlot& started = *slot;
    _slots.push_back(std::move(slot));
    ++_liveByOwner[&owner];
    resume(started);
}

void RoutineScheduler::resume(RoutineSlot& slot) {
    slot.wait = RoutineWait::None;
    slot.running = true;
    ++_depth;
    slot.handle.resume();
    --_depth;
    slot.running = false;
    const bool done = slot.handle.done();
    std::exception_ptr error = done ? std::exchange(slot.handle.promise().error, nullptr) : nullptr;
    if (done) {
        slot.finished = true;
        // One killed while it ran was forgotten when it was killed.
        if (!slot.killed) forgetOne(slot.owner);
    }
    if (slot.wait == RoutineWait::Seconds) _nextDue = std::min(_nextDue, slot.wakeTime);
    if (slot.wait == RoutineWait::EndOfFrame) _endOfFrameWaits = true;
    if (done || slot.killed) _sweepDue = true;
    // Killed while it ran: now that it has stopped at a wait, its locals can go.
    if (slot.killed) destroyFrame(slot);
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::killOwnedBy(const Component& owner) {
    if (!_liveByOwner.contains(&owner)) return;
    // By index: a guard that runs here may start or kill other routines.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        RoutineSlot& slot = *_slots[i];
        if (slot.owner != &owner || slot.killed || slot.finished) continue;
        slot.killed = true;
        forgetOne(slot.owner);
        _sweepDue = true;
        // A routine that is running is destroyed when it next stops; any other is destroyed now, so its
        // guards undo what it made while the things they touch still exist.
        if (!slot.running) destroyFrame(slot);
    }
}

void RoutineScheduler::forgetOne(const Component* owner) {
    // Looked up afresh each time: a guard run by a kill may start routines and rehash the map.
    auto it = _liveByOwner.find(owner);
    if (it != _liveByOwner.end() && --it->second == 0) _liveByOwner.erase(it);
}

void RoutineScheduler::destroyFrame(RoutineSlot& slot) {
    Routine::Handle handle = std::exchange(slot.handle, {});
    if (handle) handle.destroy();
}

std::size_t RoutineScheduler::liveRoutines() const {
    return static_cast<std::size_t>(std::count_if(_slots.begin(), _slots.end(),
                                                  [](const auto& s) { return !s->killed && !s->finished; }));
}

void RoutineScheduler::startTimer(Component& owner, std::string name, float delay, float interval,
                                  std::function<void()> call) {
    auto timer = std::make_unique<RepeatingTimer>();
    timer->owner = &owner;
    timer->name = std::move(name);
    timer->nextTime = Time::time() + delay;
    timer->interval = interval;
    timer->call = std::move(call);
    _nextDue = std::min(_nextDue, timer->nextTime);
    _timers.push_back(std::move(timer));
}

void RoutineScheduler::cancelTimer(const Component& owner, const std::string& name) {
    for (auto& timer : _timers)
        if (timer->owner == &owner && timer->name == name) timer->cancelled = true;
}

void RoutineScheduler::cancelTimersOf(const Component& owner) {
    for (auto& timer : _timers)
        if (timer->owner == &owner) timer->cancelled = true;
}

void RoutineScheduler::runDue(double now) {
    if (now < _nextDue) {
        sweep();
        return;
    }
    // Lowered again by every timer started and every routine that waits from here on.
    _nextDue = std::numeric_limits<double>::infinity();
    try {
        runTimersAndRoutines(now);
    } catch (...) {
        // A frame abandoned half way leaves the next one to look at everything again.
        _nextDue = std::numeric_limits<double>::lowest();
        throw;
    }
    sweep();
}

void RoutineScheduler::runTimersAndRoutines(double now) {
    // A long frame owes a timer several ticks: pay every one of them, so the rate does not depend on
    // the frame rate. Timers keep their schedule while their object is inactive; a component that must
    // not act then checks for itself.
    std::size_t timerCount = _timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        RepeatingTimer& timer = *_timers[i];
        while (!timer.cancelled && timer.nextTime <= now) {
            timer.nextTime += timer.interval > 0 ? timer.interval : now - timer.nextTime + 1e-9;
            timer.call();
        }
    }
    std::erase_if(_timers, [](const auto& t) { return t->cancelled; });
    for (const auto& timer : _timers) _nextDue = std::min(_nextDue, timer->nextTime);

    // Snapshot who is due first: a routine resumed here must not be resumed twice in one phase.
    _due.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const RoutineSlot& slot = *_slots[i];
        if (slot.killed || slot.finished || slot.wait != RoutineWait::Seconds) continue;
        if (slot.wakeTime <= now)
            _due.push_back(i);
        else
            _nextDue = std::min(_nextDue, slot.wakeTime);
    }
    for (std::size_t index : _due) {
        RoutineSlot& slot = *_slots[index];
        if (!slot.killed && !slot.finished) resume(slot);
    }
}

void RoutineScheduler::runEndOfFrame() {
    if (!_endOfFrameWaits) {
        sweep();
        return;
    }
    // Set again by every routine that waits for the end of a frame from here on.
    _endOfFrameWaits = false;
    _due.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const RoutineSlot& slot = *_slots[i];
        if (!slot.killed && !slot.finished && slot.wait == RoutineWait::EndOfFrame) _due.push_back(i);
    }
    for (std::size_t index : _due) {
        RoutineSlot& slot = *_slots[index];
        if (!slot.killed && !slot.finished) resume(slot);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (_depth > 0 || !_sweepDue) return;
    _sweepDue = false;
    std::erase_if(_slots, [this](const std::unique_ptr<RoutineSlot>& slot) {
        if (slot->running || !(slot->killed || slot->finished)) return false;
        destroyFrame(*slot);
        return true;
    });
}

}  // namespace gf

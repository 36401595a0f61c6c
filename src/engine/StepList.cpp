#include "engine/StepList.h"

#include <bit>
#include <utility>

#include "engine/Component.h"

namespace gf {

void StepList::add(Component& component) {
    component._slot = _slots.size();
    _slots.push_back(&component);
    if (_awake.size() * 64 < _slots.size()) _awake.push_back(0);
}

void StepList::remove(Component& component) {
    disabled(component);
    _slots[component._slot] = nullptr;
    component._slot = Component::noSlot;
    ++_gone;
}

void StepList::clear() {
    _slots.clear();
    _awake.clear();
    _wheel.clear();
    _gone = _sleepers = 0;
}

void StepList::enabled(Component& component) {
    if (!component._sleeping) mark(component._slot);
}

void StepList::disabled(Component& component) {
    if (component._sleeping) {
        unlink(component);
        component._sleeping = false;
    }
    unmark(component._slot);
}

void StepList::wake(Component& component) {
    disabled(component);
    if (component._live) mark(component._slot);
}

int StepList::restLeft(const Component& component) const {
    // The frame being stepped has already counted the sleepers it passed.
    const bool passed = _cursor != npos && _stepDt == _clockDt && component._slot < _cursor;
    return static_cast<int>(component._wakeAt - _clock) - (passed ? 1 : 0);
}

void StepList::sleep(Component& component) {
    if (_wheel.empty()) _wheel.resize(wheelSize, nullptr);
    // This frame counts as the first of the rest.
    component._wakeAt = _clock + component._restFrames;
    component._sleeping = true;
    Component*& first = bucket(component._wakeAt);
    component._previousSleeper = nullptr;
    component._nextSleeper = first;
    if (first) first->_previousSleeper = &component;
    first = &component;
    ++_sleepers;
    unmark(component._slot);
}

void StepList::unlink(Component& component) {
    if (component._previousSleeper)
        component._previousSleeper->_nextSleeper = component._nextSleeper;
    else
        bucket(component._wakeAt) = component._nextSleeper;
    if (component._nextSleeper) component._nextSleeper->_previousSleeper = component._previousSleeper;
    --_sleepers;
}

void StepList::rise(Component& component, int restLeft) {
    component._restFrames = restLeft;
    component._restDt = _clockDt;
    component._sleeping = false;
    mark(component._slot);
}

void StepList::riseDue() {
    for (Component* c = bucket(_clock); c;) {
        Component& sleeper = *std::exchange(c, c->_nextSleeper);
        // A rest longer than the wheel comes round again.
        if (sleeper._wakeAt != _clock) continue;
        unlink(sleeper);
        rise(sleeper, 0);
    }
}

void StepList::riseAll() {
    for (Component*& first : _wheel)
        for (Component* c = std::exchange(first, nullptr); c;) {
            Component& sleeper = *std::exchange(c, c->_nextSleeper);
            rise(sleeper, static_cast<int>(sleeper._wakeAt - _clock));
        }
    _sleepers = 0;
}

void StepList::compact() {
    std::vector<std::uint64_t> awake(_awake.size());
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        Component* c = _slots[slot];
        if (!c) continue;
        if (_awake[slot >> 6] >> (slot & 63) & 1) awake[kept >> 6] |= std::uint64_t{1} << (kept & 63);
        c->_slot = kept;
        _slots[kept++] = c;
    }
    _slots.resize(kept);
    awake.resize((kept + 63) / 64);
    _awake = std::move(awake);
    _gone = 0;
}

void StepList::visit(Component& c, float dt) {
    if (c._restFrames > 0 && dt == c._restDt) {
        if (_sleepers == 0) _clockDt = dt;
        if (dt == _clockDt)
            sleep(c);
        else
            --c._restFrames;  // resting on frames of another length than the sleepers'
        return;
    }
    if (c._started) c.Update(dt);
}

void StepList::step(float dt) {
    // Objects come and go all game long (ingots, gold piles): close the gaps they leave now and then.
    if (_gone > 64 && _gone * 2 > _slots.size()) compact();
    if (_sleepers > 0) {
        if (dt == _clockDt)
            riseDue();
        else
            riseAll();
    }
    // Components added during this loop wait for their Start, in the next frame.
    const std::size_t limit = _slots.size();
    _stepDt = dt;
    for (std::size_t base = 0; base < limit; base += 64) {
        // The word is read again after each visit: an Update may wake, enable or disable any component.
        std::uint64_t ahead = ~std::uint64_t{0};
        while (const std::uint64_t bits = _awake[base >> 6] & ahead) {
            const int bit = std::countr_zero(bits);
            const std::size_t slot = base + static_cast<std::size_t>(bit);
            if (slot >= limit) break;
            ahead = (~std::uint64_t{0} << bit) << 1;
            _cursor = slot;
            visit(*_slots[slot], dt);
        }
    }
    _cursor = npos;
    if (dt == _clockDt) ++_clock;
}

}  // namespace gf

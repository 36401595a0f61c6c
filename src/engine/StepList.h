#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gf {

class Component;

// The components of a scene that have a frame step, in creation order, and which of them a frame has
// to visit. A disabled component is left out until it is enabled again, and one resting on frames of
// the usual length sleeps on a wheel of wake frames instead of being counted down every frame: a
// hundred digging dwarves cost nothing until their digs end. Whatever changes during a frame, the ones
// that are stepped are stepped in creation order, and each rest lasts exactly the frames it asked for.
class StepList {
  public:
    void add(Component& component);
    // The component is going; it was disabled first.
    void remove(Component& component);
    void clear();

    void enabled(Component& component);
    void disabled(Component& component);
    // Ends a sleeping component's rest: if the frame has not reached it yet, it is stepped in this one.
    void wake(Component& component);
    int restLeft(const Component& component) const;

    // Update of every enabled, started component that does not rest on this frame.
    void step(float dt);

  private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    void sleep(Component& component);
    void unlink(Component& component);
    // Off the wheel, its rest left as it stands; stepped again while it is enabled.
    void rise(Component& component, int restLeft);
    void riseDue();
    void riseAll();
    void compact();
    void mark(std::size_t slot) { _awake[slot >> 6] |= std::uint64_t{1} << (slot & 63); }
    void unmark(std::size_t slot) { _awake[slot >> 6] &= ~(std::uint64_t{1} << (slot & 63)); }
    void visit(Component& component, float dt);
    Component*& bucket(long frame) { return _wheel[static_cast<std::size_t>(frame) & (wheelSize - 1)]; }

    std::vector<Component*> _slots;  // in creation order; null where a component has gone
    std::vector<std::uint64_t> _awake;  // one bit a slot: enabled and not sleeping
    std::size_t _gone = 0;

    // Sleepers by the rest clock's frame they wake on, each slot of the wheel the first of a list
    // linked through the sleepers themselves: a dwarf falls asleep and wakes several times a second,
    // and neither may cost an allocation. The clock counts the frames of one length, the one the
    // sleepers rest on; a frame of another length wakes them all, as it calls them all.
    static constexpr std::size_t wheelSize = 1024;
    std::vector<Component*> _wheel;
    std::size_t _sleepers = 0;
    long _clock = 0;
    float _clockDt = 0;

    std::size_t _cursor = npos;  // the slot the frame is visiting, while it steps
    float _stepDt = 0;
};

}  // namespace gf

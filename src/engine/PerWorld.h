#pragma once

#include "engine/World.h"

#include <cstddef>
#include <type_traits>

namespace gf {

// A value every world keeps for itself under one static name, such as a manager's Instance or the boost
// in force: it reads and writes the calling thread's world, and starts at `initial` in each.
template <class T>
class PerWorld {
  public:
    PerWorld() : PerWorld(T{}) {}
    explicit PerWorld(T initial) : _slot(World::newSlot()), _initial(initial) {}
    PerWorld(const PerWorld&) = delete;
    PerWorld& operator=(const PerWorld&) = delete;

    T& get() const { return World::current().slot<T>(_slot, _initial); }
    operator T() const { return get(); }
    PerWorld& operator=(T value) {
        get() = value;
        return *this;
    }
    PerWorld& operator-=(T value) {
        get() -= value;
        return *this;
    }
    T operator->() const requires std::is_pointer_v<T> { return get(); }

  private:
    std::size_t _slot;
    T _initial;
};

}  // namespace gf

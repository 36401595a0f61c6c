#pragma once

namespace gf {

class Component;

// The part of a link its owner checks: its name and whether it is set.
class LinkSlot {
  public:
    LinkSlot(const LinkSlot&) = delete;
    LinkSlot& operator=(const LinkSlot&) = delete;

    const char* name() const { return _name; }
    bool linked() const { return _target != nullptr; }

  protected:
    LinkSlot(Component& owner, const char* name);
    ~LinkSlot() = default;

    const void* _target = nullptr;

  private:
    const char* _name;
};

// A component's link to another part of the scene, set by whoever builds the component. Every link is
// required: the scene checks them once, just before the component starts, and a missing one stops the
// game with a message naming the component and the link. From Start on the component never asks; only
// its Awake and OnEnable may find a link unset, since a component made outside a batch wakes inside
// AddComponent, before its builder could link it.
//     Link<GameObject> window{this, "window"};
template <class T>
class Link : public LinkSlot {
  public:
    Link(Component* owner, const char* name) : LinkSlot(*owner, name) {}

    Link& operator=(T* target) {
        _target = target;
        return *this;
    }
    // Links to what the other links to; each stays its own owner's.
    Link& operator=(const Link& other) { return *this = other.get(); }
    T* get() const { return static_cast<T*>(const_cast<void*>(_target)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

}  // namespace gf

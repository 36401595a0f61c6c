#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace gf {

struct ChannelTestAccess;

template <class Owner, class Signature>
class Channel;

// A static event owned by one class: listeners bind a member function of a live component while they
// are enabled; only the owner raises. The handler list is copied on write while a raise walks it, so
// that raise keeps its snapshot whatever listeners change under it; otherwise it is changed in place,
// since a thousand gold piles subscribing one by one must not copy the list a thousand times. A raise
// allocates nothing.
template <class Owner, class... Args>
class Channel<Owner, void(Args...)> {
  public:
    template <auto Method, class Listener>
    void Subscribe(Listener* listener) {
        writable().push_back(bind<Method>(listener));
    }

    // Removes the last equal binding (same method, same listener); an absent one is no error.
    template <auto Method, class Listener>
    void Unsubscribe(Listener* listener) {
        if (!_bindings) return;
        const Binding wanted = bind<Method>(listener);
        auto last = std::find(_bindings->rbegin(), _bindings->rend(), wanted);
        if (last == _bindings->rend()) return;
        const auto index = std::distance(last, _bindings->rend()) - 1;
        List& list = writable();
        list.erase(list.begin() + index);
    }

    std::size_t listenerCount() const { return _bindings ? _bindings->size() : 0; }

  private:
    friend Owner;
    friend struct ChannelTestAccess;

    struct Binding {
        void* listener;
        void (*call)(void*, Args...);
        friend bool operator==(const Binding&, const Binding&) = default;
    };
    using List = std::vector<Binding>;

    template <auto Method, class Listener>
    static Binding bind(Listener* listener) {
        return {listener, [](void* self, Args... args) { (static_cast<Listener*>(self)->*Method)(args...); }};
    }

    // The list to change: this one while no raise holds it, else a copy that later raises will walk.
    List& writable() {
        if (!_bindings)
            _bindings = std::make_shared<List>();
        else if (_bindings.use_count() > 1)
            _bindings = std::make_shared<List>(*_bindings);
        return *_bindings;
    }

    void Raise(Args... args) const {
        if (!_bindings || _bindings->empty()) return;
        std::shared_ptr<const List> snapshot = _bindings;
        for (const Binding& b : *snapshot) b.call(b.listener, args...);
    }

    std::shared_ptr<List> _bindings;
};

// Lets tests raise a channel as its owner would.
struct ChannelTestAccess {
    template <class C, class... A>
    static void raise(const C& channel, A&&... args) {
        channel.Raise(std::forward<A>(args)...);
    }
};

}  // namespace gf

#pragma once

#include "engine/World.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gf {

struct ChannelTestAccess;

template <class Owner, class Signature>
class Channel;

// A static event owned by one class: listeners bind a member function of a live component while they
// are enabled; only the owner raises. Each world keeps its own listeners of every channel, so the static
// channel reaches those of the calling thread's world. The handler list is copied on write while a raise
// walks it, so that raise keeps its snapshot whatever listeners change under it; otherwise it is changed in
// place, since a thousand gold piles subscribing one by one must not copy the list a thousand times. A raise
// allocates nothing.
template <class Owner, class... Args>
class Channel<Owner, void(Args...)> {
  public:
    Channel() = default;
    // A copy would share the listeners of the original.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    template <auto Method, class Listener>
    void Subscribe(Listener* listener) {
        writable().push_back(bind<Method>(listener));
    }

    // Removes the last equal binding (same method, same listener); an absent one is no error.
    template <auto Method, class Listener>
    void Unsubscribe(Listener* listener) {
        Bindings* bindings = existing();
        if (!bindings || !*bindings) return;
        const List& current = **bindings;
        const Binding wanted = bind<Method>(listener);
        auto last = std::find(current.rbegin(), current.rend(), wanted);
        if (last == current.rend()) return;
        const auto index = std::distance(last, current.rend()) - 1;
        List& list = writable();
        list.erase(list.begin() + index);
    }

    std::size_t listenerCount() const {
        const Bindings* bindings = existing();
        return bindings && *bindings ? (*bindings)->size() : 0;
    }

  private:
    friend Owner;
    friend struct ChannelTestAccess;

    struct Binding {
        void* listener;
        void (*call)(void*, Args...);
        friend bool operator==(const Binding&, const Binding&) = default;
    };
    using List = std::vector<Binding>;
    using Bindings = std::shared_ptr<List>;

    template <auto Method, class Listener>
    static Binding bind(Listener* listener) {
        return {listener, [](void* self, Args... args) { (static_cast<Listener*>(self)->*Method)(args...); }};
    }

    // This world's listeners, or null while it has never had any.
    Bindings* existing() const { return World::current().existing<Bindings>(_slot); }

    // The list to change: this one while no raise holds it, else a copy that later raises will walk.
    List& writable() {
        Bindings& bindings = World::current().lastingSlot<Bindings>(_slot);
        if (!bindings)
            bindings = std::make_shared<List>();
        else if (bindings.use_count() > 1)
            bindings = std::make_shared<List>(*bindings);
        return *bindings;
    }

    void Raise(Args... args) const {
        const Bindings* bindings = existing();
        if (!bindings || !*bindings || (*bindings)->empty()) return;
        std::shared_ptr<const List> snapshot = *bindings;
        for (const Binding& b : *snapshot) b.call(b.listener, args...);
    }

    std::size_t _slot = World::newSlot();
};

// What a listener that is not a component hears, for as long as it lives: each handler is subscribed
// when listened to and unsubscribed, from the world it was subscribed in, when this goes. Components
// use Component::Listen instead, which follows their enabling.
class Subscriptions {
  public:
    Subscriptions() = default;
    ~Subscriptions() {
        World::Scope inItsWorld(*_world);
        for (auto undo = _unsubscribe.rbegin(); undo != _unsubscribe.rend(); ++undo) (*undo)();
    }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <auto Method, class C, class Listener>
    void listen(C& channel, Listener* listener) {
        World::Scope inItsWorld(*_world);
        channel.template Subscribe<Method>(listener);
        _unsubscribe.push_back([&channel, listener] { channel.template Unsubscribe<Method>(listener); });
    }

  private:
    World* _world = &World::current();
    std::vector<std::function<void()>> _unsubscribe;
};

// Lets tests raise a channel as its owner would.
struct ChannelTestAccess {
    template <class C, class... A>
    static void raise(const C& channel, A&&... args) {
        channel.Raise(std::forward<A>(args)...);
    }
};

}  // namespace gf

#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ObjectArena.h"
#include "engine/Routine.h"

namespace gf {

class GameObject;
class LinkSlot;
class Scene;
class World;

template <class Method>
struct MethodClass;
template <class C, class... Args>
struct MethodClass<void (C::*)(Args...)> {
    using type = C;
};

// A behaviour attached to a game object. Lifecycle, driven by the scene: Awake once when the object
// first comes to life, OnEnable each time it becomes active and enabled, Start once before its first
// Update, Update every frame while active and enabled, OnDisable when it stops being so, OnDestroy last.
// Components never move in memory: routines and channel bindings hold their address.
//
// What a component starts belongs to it and ends with it:
// - channels: declare each one once, in the constructor; the engine subscribes the handler whenever the
//   component is enabled and unsubscribes it whenever it is disabled. No OnEnable/OnDisable pair needed:
//       ForgeMaster::ForgeMaster() {
//           Listen<&ForgeMaster::OnDeposit>(MinecartTrainChannels::onDeposit);
//           Listen<&ForgeMaster::Boost>(MiningSpecialChannels::onBoost);
//       }
// - routines: killed when the object is deactivated or destroyed, and their locals destroyed with them,
//   so a ScopeExit in a routine takes back what the routine gave (engine/ScopeExit.h);
// - repeating timers: run on their schedule until cancelled or the component is destroyed, also while
//   the object is inactive.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    static void* operator new(std::size_t size) { return arenaAllocate(size); }
    static void operator delete(void* block, std::size_t size) { arenaFree(block, size); }

    GameObject& gameObject() const { return *_gameObject; }
    Scene& scene() const;
    // The game this component belongs to, through its scene.
    World& world() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it stops when this object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    // Calls `call` after `delay` seconds and then every `interval` seconds of game time, until cancelled.
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    // Stops every running timer of this component started under that name.
    void CancelInvoke(const std::string& name);

    // Hears `channel` with `Method` while this component is enabled (see the class comment).
    template <auto Method, class Channel>
    void Listen(Channel& channel) {
        using Listener = typename MethodClass<decltype(Method)>::type;
        static_assert(std::is_base_of_v<Component, Listener>, "the handler must be a component's method");
        const Listening listening{
            &channel,
            [](void* c, Component& self) {
                static_cast<Channel*>(c)->template Subscribe<Method>(static_cast<Listener*>(&self));
            },
            [](void* c, Component& self) {
                static_cast<Channel*>(c)->template Unsubscribe<Method>(static_cast<Listener*>(&self));
            }};
        _listening.push_back(listening);
        if (_live) listening.subscribe(listening.channel, *this);
    }

    // Tells the frame loop that the next `frames` frames of `dt` seconds have nothing for Update to do,
    // so it is not called for them; a frame of another length calls it again at once. A component that
    // rests owes itself what those frames would have done and catches up when it is next called.
    // A rest that lasts until wake(): for a component that waits for something to start it again.
    static constexpr int untilWoken = std::numeric_limits<int>::max();
    void rest(int frames, float dt) {
        if (_sleeping) rise();
        _restFrames = frames;
        _restDt = dt;
    }
    // The frames of the rest still to come, 0 once it is over; wake() ends it early, and so does
    // disabling the component, after its OnDisable.
    int restLeft() const { return _sleeping ? sleepLeft() : _restFrames; }
    void wake() {
        _restFrames = 0;
        if (_sleeping) rise();
    }

    // What a frame draws of this component: the renderer goes by it instead of asking every component
    // its type each frame.
    enum class Drawn : std::uint8_t { Nothing, Sprite, ClippedSprite, Label, ScrollArea };
    Drawn drawn() const { return _drawn; }

    // True in a component whose frame steps only serve someone at the screen: they change what is seen
    // or heard, or answer touches and keys. Headless runs, which nobody watches or touches, skip them.
    static constexpr bool presentationOnly = false;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    explicit Component(Drawn drawn) : _drawn(drawn) {}

  private:
    friend class GameObject;
    friend class Scene;
    friend class LinkSlot;
    friend class StepList;

    void declareLink(const LinkSlot& link) { _links.push_back(&link); }
    // Throws, naming this component, its object and the first link that is not set.
    void checkLinks() const;

    struct Listening {
        void* channel;
        void (*subscribe)(void* channel, Component& self);
        void (*unsubscribe)(void* channel, Component& self);
    };
    void subscribeAll();
    void unsubscribeAll();
    // A resting component the frame loop has set aside: its rest is kept by the scene.
    void rise();
    int sleepLeft() const;

    std::vector<Listening> _listening;
    std::vector<const LinkSlot*> _links;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable has run and OnDisable has not
    bool _started = false;
    bool _startQueued = false;
    bool _stepped = true;
    Drawn _drawn = Drawn::Nothing;
    bool _sleeping = false;
    int _restFrames = 0;
    float _restDt = 0;
    static constexpr std::size_t noSlot = static_cast<std::size_t>(-1);
    std::size_t _slot = noSlot;  // place in the scene's step list
    long _wakeAt = 0;            // while sleeping, the scene's rest frame it wakes on
    Component* _previousSleeper = nullptr;  // the sleepers waking on the same slot of the wheel
    Component* _nextSleeper = nullptr;
};

}  // namespace gf

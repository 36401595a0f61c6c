#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace gf {

class GameObject;
class Scene;

// A behaviour attached to a game object. Lifecycle, driven by the scene: Awake once when the object
// first comes to life, OnEnable each time it becomes active and enabled, Start once before its first
// Update, Update every frame while active and enabled, OnDisable when it stops being so, OnDestroy last.
// Components never move in memory: routines and channel bindings hold their address.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Scene& scene() const;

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

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable has run and OnDisable has not
    bool _started = false;
    bool _startQueued = false;
    bool _stepped = true;
};

}  // namespace gf

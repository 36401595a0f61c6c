/*
 * Passes a component's enabling, routines and timers on to its object's scene and scheduler,
 * naming the component as their owner, so it must be attached to an object first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace gf {

Scene& Component::scene() const {
    return _gameObject->scene();
}

// On an inactive object only the flag changes; GameObject::refreshActive reads it when the object
// becomes active.
void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject->activeInHierarchy()) return;
    if (enabled)
        scene().enable(*this);
    else
        scene().disable(*this);
}

bool Component::isActiveAndEnabled() const {
    return _live;
}

void Component::subscribeAll() {
    for (const Listening& l : _listening) l.subscribe(l.channel, *this);
}

void Component::unsubscribeAll() {
    for (const Listening& l : _listening) l.unsubscribe(l.channel, *this);
}

// Checks the object only: a disabled component on an active object still gets its routine to the
// scheduler.
void Component::StartRoutine(Routine routine) {
    // An inactive object runs no routines; the routine is dropped unstarted.
    if (!_gameObject->activeInHierarchy()) return;
    scene().scheduler().start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    scene().scheduler().killOwnedBy(*this);
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    scene().scheduler().startTimer(*this, std::move(name), delay, interval, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    scene().scheduler().cancelTimer(*this, name);
}

}  // namespace gf

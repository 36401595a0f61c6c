/*
 * Carries out what a component asks for by passing it to its scene: enabling, waking, routines and
 * timers. The scene is reached through _gameObject, so those calls need a component already
 * attached to an object. Channel bindings are replayed from the _listening list, to subscribe them
 * or to remove them.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Link.h"
#include "engine/Scene.h"

namespace gf {

namespace {
// The class name as written in the game's code, for messages.
std::string className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto scope = name.rfind("::");
    // Keeps what follows the last scope: gf::Camera becomes Camera.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
}  // namespace

void Component::checkLinks() const {
    for (const LinkSlot* link : _links)
        if (!link->linked())
            throw std::logic_error("[" + className(typeid(*this)) + "] the link " + link->name() +
                                   " of \"" + _gameObject->name() + "\" is not set");
}

Scene& Component::scene() const {
    return _gameObject->scene();
}

World& Component::world() const {
    return _gameObject->scene().world();
}

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; GameObject::refreshActive reads it when the
    // object becomes active again.
    if (!_gameObject->activeInHierarchy()) return;
    if (enabled)
        scene().enable(*this);
    else
        scene().disable(*this);
}

void Component::rise() {
    scene()._steps.wake(*this);
}

int Component::sleepLeft() const {
    return scene()._steps.restLeft(*this);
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

void Component::StartRoutine(Routine routine) {
    // An inactive object runs no routines; the routine is dropped unstarted.
    if (!_gameObject->activeInHierarchy()) return;
    scene().scheduler().start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    scene().scheduler().killOwnedBy(*this);
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    // Unlike StartRoutine, this has no check for an active object, so a timer can be started while
    // the object is inactive.
    scene().scheduler().startTimer(*this, std::move(name), delay, interval, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    scene().scheduler().cancelTimer(*this, name);
}

}  // namespace gf

/*
 * Keeps the object tree consistent: who owns which component, which objects are active, and where
 * each stands in the world. A change of activity runs down the tree at once, while a move only
 * marks placements stale; the next question for a position works them out, going up through stale
 * parents. Reparenting uses both.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace gf {

GameObject::GameObject(Scene& scene, std::string name, int id)
    : _scene(&scene), _name(std::move(name)), _id(id) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    // Taken before the move below, which leaves the pointer empty.
    Component& attached = *component;
    _components.push_back(std::move(component));
    _scene->registerComponent(attached);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    refreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = _activeSelf && parentActive;
    // If this object's state stays the same, nothing below it can change, so the walk stops here.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    for (auto& c : _components) {
        if (now) {
            if (c->_enabled) _scene->enable(*c);
        } else {
            _scene->disable(*c);
            // Routines belong to active objects only: a deactivated object's waits never come due.
            _scene->scheduler().killOwnedBy(*c);
        }
    }
    for (GameObject* child : _children) child->refreshActive(now);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Read before the links change, since afterwards both would be worked out under the new
    // parent.
    Vec3 world = position();
    Quat worldRotation = rotation();
    if (_parent)
        std::erase(_parent->_children, this);
    else
        std::erase(_scene->_roots, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    else
        _scene->_roots.push_back(this);
    moved();
    if (worldPositionStays) {
        setPosition(world);
        setRotation(worldRotation);
    }
    refreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::markStale() {
    _worldStale = true;
    // The train moves every frame; its carts and piles are placed only when someone asks where they are.
    if (_childrenStale) return;
    _childrenStale = true;
    for (GameObject* child : _children) child->moved();
}

void GameObject::placeInWorld() const {
    if (_parent) {
        // With the flag left set, the parent's next move would skip its children and this cached
        // placement would go out of date.
        _parent->_childrenStale = false;
        const Quat parentRotation = _parent->rotation();
        _worldPosition = parentRotation.rotate(_localPosition) + _parent->position();
        _worldRotation = parentRotation * _localRotation;
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
    }
    _worldStale = false;
}

void GameObject::setPositionUnder(const GameObject& parent, Vec3 world) {
    setLocalPosition(parent.rotation().inverse().rotate(world - parent.position()));
}

void GameObject::setRotation(Quat world) {
    // The inverse goes on the left because placeInWorld computes the world rotation as parent
    // times local.
    setLocalRotation(_parent ? _parent->rotation().inverse() * world : world);
}

}  // namespace gf

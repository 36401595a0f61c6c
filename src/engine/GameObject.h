#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectArena.h"

namespace gf {

class Scene;

// A named object of the scene tree: a transform (local position and rotation under its parent), an own
// active flag, children and components. Every object has a unique integer identity, never reused in a
// run, so a stale ObjectHandle can tell that its object is gone.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();
    static void* operator new(std::size_t size) { return arenaAllocate(size); }
    static void operator delete(void* block, std::size_t size) { arenaFree(block, size); }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int id() const { return _id; }
    Scene& scene() const { return *_scene; }

    // Drawing layer: 0 the world, 1 the screen-space interface.
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool destroyRequested() const { return _destroyRequested; }

    GameObject* parent() const { return _parent; }
    const std::vector<GameObject*>& children() const { return _children; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    Vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vec3 p) {
        _localPosition = p;
        moved();
    }
    Quat localRotation() const { return _localRotation; }
    void setLocalRotation(Quat q) {
        _localRotation = q;
        moved();
    }
    Vec3 position() const {
        if (_worldStale) placeInWorld();
        return _worldPosition;
    }
    void setPosition(Vec3 world) {
        if (_parent)
            setPositionUnder(*_parent, world);
        else
            setLocalPosition(world);
    }
    Quat rotation() const {
        if (_worldStale) placeInWorld();
        return _worldRotation;
    }
    void setRotation(Quat world);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        // A class that never declares its own Update has nothing to do in a frame; the loop skips it.
        // That matters when a scene holds hundreds of sprites and gold piles.
        if constexpr (std::is_same_v<decltype(&T::Update), void (Component::*)(float)>)
            owned->_stepped = false;
        // Nor has a component that only shows something, when nobody looks.
        if constexpr (T::presentationOnly)
            if (!Application::current().presenting) owned->_stepped = false;
        attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    // Depth first, this object first, children in order, inactive ones included.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : _children)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        for (GameObject* child : _children) child->GetComponentsInChildren(out, includeInactive);
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  private:
    friend class Scene;
    GameObject(Scene& scene, std::string name, int id);

    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    // The world placement is kept and worked out again only after this object or one above it moved:
    // dwarves ask for positions several times a frame, and the tree above them hardly ever moves. A
    // stale object's whole subtree is stale, so marking stops at the first stale object.
    void moved() {
        if (!_worldStale) markStale();
    }
    void markStale();
    void setPositionUnder(const GameObject& parent, Vec3 world);
    void placeInWorld() const;

    // What a move reads and writes comes first, in one cache line: dwarves move every frame.
    GameObject* _parent = nullptr;
    Vec3 _localPosition;
    mutable bool _worldStale = true;
    mutable bool _childrenStale = true;  // no child is placed: a move need not visit them
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    mutable Vec3 _worldPosition;
    mutable Quat _worldRotation;
    Quat _localRotation;
    Scene* _scene;
    std::string _name;
    int _id;
    int _layer = 0;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// A reference to an object that knows when the object is gone.
class ObjectHandle {
  public:
    ObjectHandle() = default;
    explicit ObjectHandle(const GameObject* object) : _id(object ? object->id() : 0) {}
    GameObject* get() const;
    bool alive() const { return get() != nullptr; }
    int id() const { return _id; }

  private:
    int _id = 0;
};

}  // namespace gf

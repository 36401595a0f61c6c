/*
 * Takes components through their life: registration, Awake, enabling, a queued Start, frame steps,
 * disabling and OnDestroy. Objects are owned by id in _objects, while the world's map, _roots and
 * the queues hold raw pointers that have to be dropped before an object is freed. Open batches
 * hold back new components, and Destroy only queues, so the freeing happens in flushDestroyed at
 * the end of Step or in teardown.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/TouchableItem.h"

namespace gf {

GameObject* Scene::lookup(int id) {
    const auto& objects = World::current().objects;
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second;
}

std::shared_ptr<Template> Template::make(std::string name, std::function<void(GameObject&)> build) {
    auto made = std::make_shared<Template>();
    made->name = std::move(name);
    // Templates draw from the same counter as objects, so within a world no template shares an id
    // with an object.
    made->id = World::current().nextObjectId++;
    made->build = std::move(build);
    return made;
}

GameObject* ObjectHandle::get() const {
    // The handle keeps an id and looks it up at each call, so it yields null once the object has
    // left the world's map. Id 0 stands for no object.
    return _id == 0 ? nullptr : Scene::lookup(_id);
}

Scene::Scene(std::string name, World& world) : _world(world), _name(std::move(name)) {
    _world.scenes.newest = this;
}

Scene::~Scene() {
    teardown();
    // A scene made later has already put itself here, and its entry must survive this one's end.
    if (_world.scenes.newest == this) _world.scenes.newest = nullptr;
}

void Scene::allComponents(std::vector<Component*>& out) const {
    std::vector<GameObject*> objects;
    for (GameObject* root : _roots) collectSubtree(*root, objects);
    for (GameObject* o : objects)
        for (auto& c : o->_components) out.push_back(c.get());
}

void Scene::teardown() {
    // Every component is disabled before any is destroyed, so all of them leave their channels while
    // everything they might still touch exists.
    std::vector<Component*> components;
    allComponents(components);
    for (Component* c : components) disable(*c);
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    for (Component* c : components)
        if (c->_awoken) c->OnDestroy();
    // Runs after every OnDestroy, so routines and timers started there are stopped too, and while
    // the components still exist, since a killed routine's locals may touch them as they are
    // destroyed.
    for (Component* c : components) {
        _scheduler.killOwnedBy(*c);
        _scheduler.cancelTimersOf(*c);
    }
    for (auto& [id, object] : _objects) _world.objects.erase(id);
    _steps.clear();
    _roots.clear();
    _objects.clear();
}

GameObject& Scene::newObject(std::string name, GameObject* parent) {
    int id = _world.nextObjectId++;
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), id));
    GameObject& object = *owned;
    _objects.emplace(id, std::move(owned));
    // _objects owns the object and this entry only points to it, so the two must be erased
    // together.
    _world.objects[id] = &object;
    _roots.push_back(&object);
    if (parent) object.SetParent(parent, false);
    return object;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return newObject(std::move(name), parent);
}

GameObject& Scene::Instantiate(const Template& original, GameObject* parent) {
    // Nothing built below wakes before the batch closes on return, after the SetActive call. An
    // inactive template's components therefore get neither Awake nor OnEnable here.
    Batch batch(*this);
    GameObject& root = newObject(original.name + "(Clone)", nullptr);
    root.setLocalPosition(original.position);
    if (parent) root.SetParent(parent, false);
    if (original.build) original.build(root);
    if (!original.active) root.SetActive(false);
    return root;
}

GameObject& Scene::Instantiate(const Template& original, Vec3 position, Quat rotation, GameObject* parent) {
    Batch batch(*this);
    GameObject& root = newObject(original.name + "(Clone)", nullptr);
    // Set while the root has no parent, so the local placement is also the world placement that
    // SetParent is then told to keep.
    root.setLocalPosition(position);
    root.setLocalRotation(rotation);
    if (parent) root.SetParent(parent, true);
    if (original.build) original.build(root);
    if (!original.active) root.SetActive(false);
    return root;
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    _destroyQueue.push_back(&object);
}

void Scene::registerComponent(Component& component) {
    // The slot is taken even if the component is not active yet, so Update order follows
    // registration and not the order of enabling.
    if (component._stepped) _steps.add(component);
    if (_batchDepth > 0) {
        _batchQueue.push_back(&component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) {
        wake(component);
        if (component._enabled) enable(component);
    }
}

void Scene::closeBatch() {
    // Nested batches only count down: from 2 to 1 returns here, and from 1 to 0 goes on to wake
    // the whole group.
    if (--_batchDepth > 0) return;
    std::vector<Component*> queue;
    // Swapped out because an Awake or OnEnable below may instantiate objects, whose own batch
    // fills and closes _batchQueue during these loops.
    queue.swap(_batchQueue);
    for (Component* c : queue)
        if (c->gameObject().activeInHierarchy()) wake(*c);
    // A second pass, so every Awake of the group precedes the first OnEnable from this loop. The
    // conditions are tested afresh because an Awake may have disabled a component or deactivated
    // its object.
    for (Component* c : queue)
        if (c->_awoken && c->_enabled && c->gameObject().activeInHierarchy()) enable(*c);
}

void Scene::wake(Component& component) {
    if (component._awoken) return;
    // Set before the call, so that a wake reached from inside Awake does not run it again.
    component._awoken = true;
    component.Awake();
}

void Scene::enable(Component& component) {
    if (component._live) return;
    if (_batchDepth > 0 && !component._awoken) return;  // the batch brings it to life when it closes
    wake(component);
    component._live = true;
    if (component._stepped) _steps.enabled(component);
    component.subscribeAll();
    component.OnEnable();
    // _started limits Start to once in a lifetime; _startQueued prevents a second entry when a
    // component is disabled and enabled again before its Start has run.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _pendingStart.push_back(&component);
    }
}

void Scene::disable(Component& component) {
    if (!component._live) return;
    component._live = false;
    component.OnDisable();
    // Drops any rest left over, so the component does not go on resting when it is enabled again.
    component._restFrames = 0;
    if (component._stepped) _steps.disabled(component);
    component.unsubscribeAll();
}

void Scene::runPendingStarts() {
    std::vector<Component*> starting;
    // Components enabled by a Start below land in the emptied list and get their own Start next
    // frame.
    starting.swap(_pendingStart);
    for (Component* c : starting) {
        if (!c) continue;
        // Cleared before the _live test, so a component disabled ahead of its Start can be queued
        // again by a later enable.
        c->_startQueued = false;
        if (c->_started || !c->_live) continue;
        c->checkLinks();
        c->_started = true;
        c->Start();
    }
}

void Scene::Step(float dt) {
    _world.time.advance(dt);
    TouchDispatcher::dispatch(*this);
    runPendingStarts();
    _steps.step(dt);
    _scheduler.runDue(_world.time.time);
    _scheduler.runEndOfFrame();
    // Comes after updates, timers and routines, so whatever they destroyed goes within the same
    // frame.
    flushDestroyed();
    _world.input.endFrame();
}

// Lists a parent before its children; flushDestroyed walks the list backwards to free children
// first.
void Scene::collectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (GameObject* child : object._children) collectSubtree(*child, out);
}

void Scene::flushDestroyed() {
    // OnDisable and OnDestroy may request more destructions, so this repeats until a pass adds
    // none.
    while (!_destroyQueue.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(_destroyQueue);
        std::vector<GameObject*> doomed;
        for (GameObject* object : queue) collectSubtree(*object, doomed);
        std::unordered_set<GameObject*> seen;
        // With a parent and its child both queued, the child is collected twice; keeping the first
        // entry gives each component one OnDestroy.
        std::erase_if(doomed, [&](GameObject* o) { return !seen.insert(o).second; });
        for (GameObject* o : doomed)
            for (auto& c : o->_components) disable(*c);
        std::vector<Component*> gone;
        for (GameObject* o : doomed)
            for (auto& c : o->_components) {
                if (c->_awoken) c->OnDestroy();
                _scheduler.killOwnedBy(*c);
                _scheduler.cancelTimersOf(*c);
                if (c->_stepped) _steps.remove(*c);
                gone.push_back(c.get());
            }
        std::sort(gone.begin(), gone.end());
        // A disabled component may still wait for its Start, and its pointer must leave the list
        // before it is freed. The sort above is what binary_search relies on.
        std::erase_if(_pendingStart,
                      [&](Component* c) { return std::binary_search(gone.begin(), gone.end(), c); });
        for (GameObject* object : queue) {
            if (!_world.objects.count(object->_id)) continue;  // already gone with a destroyed parent
            std::vector<GameObject*> subtree;
            collectSubtree(*object, subtree);
            object->SetParent(nullptr, true);
            std::erase(_roots, object);
            // Erase from the deepest up, so that no child outlives its parent.
            for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
                _world.objects.erase((*it)->_id);
                (*it)->_children.clear();
                _objects.erase((*it)->_id);
            }
        }
    }
}

void Scene::SendPause(bool paused) {
    // The list is fixed before any callback runs, so components added meanwhile are not notified,
    // and _live is read at each one's turn because an earlier callback may have disabled it.
    std::vector<Component*> snapshot;
    allComponents(snapshot);
    for (Component* c : snapshot)
        if (c->_live) c->OnApplicationPause(paused);
}

void Scene::SendQuit() {
    std::vector<Component*> snapshot;
    allComponents(snapshot);
    for (Component* c : snapshot)
        if (c->_live) c->OnApplicationQuit();
}

}  // namespace gf

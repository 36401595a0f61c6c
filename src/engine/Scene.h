#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/StepList.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace gf {

// One scene: owns its objects, steps their components, runs their routines and timers.
// Frame order: touches to touchable items; pending Starts; Update of every enabled component in
// creation order; due timers and routines; end-of-frame routines; destructions requested this frame.
class Scene {
  public:
    explicit Scene(std::string name = "Scene", World& world = World::current());
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene made last in the calling thread's world.
    static Scene* current() { return World::current().scenes.newest; }
    const std::string& name() const { return _name; }
    World& world() const { return _world; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of the template, placed under parent as the template's root is placed (or at the origin).
    GameObject& Instantiate(const Template& original, GameObject* parent = nullptr);
    // A copy at a world position and rotation, then made a child of parent keeping that placement.
    GameObject& Instantiate(const Template& original, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object and its children are disabled first.
    void Destroy(GameObject& object);

    void Step(float dt);
    void SendPause(bool paused);
    void SendQuit();

    // Time away that the game asks to have played before the player sees it again. The run loop takes
    // it and steps it as frames with nothing presented, then calls `played`; a run that stops before the
    // end calls `cut` with the seconds it did not play.
    struct AwayTime {
        double seconds = 0;
        std::function<void()> played;
        std::function<void(double secondsLeft)> cut;
    };
    void playAway(double seconds, std::function<void()> played, std::function<void(double)> cut) {
        _awayTime = AwayTime{seconds, std::move(played), std::move(cut)};
    }
    std::optional<AwayTime> takeAwayTime() { return std::exchange(_awayTime, std::nullopt); }

    RoutineScheduler& scheduler() { return _scheduler; }
    const std::vector<GameObject*>& roots() const { return _roots; }
    std::size_t objectCount() const { return _objects.size(); }

    // Holds back Awake and OnEnable while a group of objects is built, so that a component's Awake can
    // see its siblings and children; the group comes to life when the outermost batch closes.
    class Batch {
      public:
        explicit Batch(Scene& scene) : _scene(scene) { ++_scene._batchDepth; }
        ~Batch() { _scene.closeBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Scene& _scene;
    };

    // The live object of that identity in the calling thread's world, or null.
    static GameObject* lookup(int id);

  private:
    friend class GameObject;
    friend class Component;

    GameObject& newObject(std::string name, GameObject* parent);
    void registerComponent(Component& component);
    void wake(Component& component);
    void enable(Component& component);
    void disable(Component& component);
    void closeBatch();
    void runPendingStarts();
    void flushDestroyed();
    void collectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    // Depth first through the tree, so the notices reach parents before their children.
    void allComponents(std::vector<Component*>& out) const;
    void teardown();

    World& _world;
    std::string _name;
    std::unordered_map<int, std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    StepList _steps;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _batchQueue;
    std::vector<GameObject*> _destroyQueue;
    RoutineScheduler _scheduler;
    std::optional<AwayTime> _awayTime;
    int _batchDepth = 0;
};

}  // namespace gf

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/Time.h"

namespace gf {

class AdsService;
class Camera;
class LogCapture;
class Scene;
class TouchableItem;
class XmlCodec;

// Everything one game keeps between frames: its time, input, cameras, touchable items, random streams,
// clock, sound sink and services, its running scene, and what the game folders keep for it (the pool,
// the boost in force, the channels' listeners). Each thread plays one world at a time, so two games on
// two threads never see each other; the static faces (Time, Input, SD, the channels, ...) reach the
// world of the calling thread, and components reach theirs through their scene.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world this thread plays; a thread that never chose one has its own.
    static World& current() {
        World* chosen = _current;
        return chosen ? *chosen : threadDefault();
    }

    // Makes `world` the one this thread plays, until the scope ends.
    class Scope {
      public:
        explicit Scope(World& world) : _previous(std::exchange(_current, &world)) {}
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        World* _previous;
    };

    Time::State time;
    Input::State input;
    RandomStream random{Random::defaultSeed};
    RandomStream presentationRandom{Random::defaultSeed + Random::presentationOffset};
    std::function<std::int64_t()> clock;  // empty: the system's local time
    Application application;
    std::function<void(const std::string& sound, float volume)> audioSink;  // empty: silence
    std::vector<Camera*> cameras;
    std::vector<TouchableItem*> touchables;
    ObjectHandle pressedItem;  // the touchable item a touch went down on
    Vec2 pressedAt;

    // Services the program plugs in; the caller keeps them alive while they are plugged.
    SaveStore* store = nullptr;  // null: the world's own in-memory store
    MemorySaveStore ownStore;
    AdsService* ads = nullptr;
    const XmlCodec* xml = nullptr;
    LogCapture* logCapture = nullptr;
    LogLevel quietestLog = LogLevel::Info;

    // The objects alive in this world by identity; identities are never reused within a world.
    std::unordered_map<int, GameObject*> objects;
    int nextObjectId = 1;

    // The scene manager's part: the scenes it can build, the one that runs and the load it waits to make.
    struct Scenes {
        std::map<std::string, std::function<void(Scene&)>> builders;
        Scene* active = nullptr;
        Scene* newest = nullptr;  // the scene made last, running or not
        std::string pending;
        std::function<void()> pendingBetween;
        bool stepping = false;
        std::function<void()> beforeReplace;
    } scenes;

    // What a folder above the engine keeps per game, one value of each type, made on first use.
    template <class T>
    T& get() {
        static const std::size_t index = newSlot();
        return slot<T>(index);
    }
    // The value at an index from newSlot(), made from `initial` on first use.
    template <class T, class... Initial>
    T& slot(std::size_t index, Initial&&... initial) {
        if (index >= _slots.size()) _slots.resize(index + 1);
        std::unique_ptr<SlotBase>& held = _slots[index];
        if (!held) held = std::make_unique<SlotOf<T>>(std::forward<Initial>(initial)...);
        return static_cast<SlotOf<T>&>(*held).value;
    }
    // The value at that index if it was made, else null.
    template <class T>
    T* existing(std::size_t index) {
        if (index >= _slots.size() || !_slots[index]) return nullptr;
        return &static_cast<SlotOf<T>&>(*_slots[index]).value;
    }
    // As slot(), for a value a new game in this world keeps: who listens to the channels (the run's
    // own listeners hear the next game too) and what the designer chose for the run.
    template <class T, class... Initial>
    T& lastingSlot(std::size_t index, Initial&&... initial) {
        T& value = slot<T>(index, std::forward<Initial>(initial)...);
        _slots[index]->lasting = true;
        return value;
    }
    // A slot index no other caller of this process gets.
    static std::size_t newSlot() { return _slotCount++; }

    // A new game in this world: what the game folders kept is dropped, save the lasting slots, while
    // time, the clock, the random streams and the services carry on.
    void forgetGame();

  private:
    struct SlotBase {
        virtual ~SlotBase() = default;
        bool lasting = false;
    };
    template <class T>
    struct SlotOf final : SlotBase {
        template <class... Initial>
        explicit SlotOf(Initial&&... initial) : value{std::forward<Initial>(initial)...} {}
        T value;
    };

    static World& threadDefault();

    static inline constinit thread_local World* _current = nullptr;
    static inline std::atomic<std::size_t> _slotCount = 0;

    std::vector<std::unique_ptr<SlotBase>> _slots;
};

}  // namespace gf

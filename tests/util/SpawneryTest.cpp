/*
 * Takes objects from the pool by template name, gives them back, and checks which object comes
 * out, where it stands and what is logged. Despawn traces an object to its template through its
 * name without the "(Clone)" endings, switches it off and parks it; the next Spawn of that
 * template prefers a parked object to a new copy. Of the fixture's templates, Blip records its
 * bait calls in baitLog, Sound parks itself after a time, and Idle has no parts of its own.
 */
#include "util/Spawnery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "util/AutoDespawn.h"
#include "util/IPoolBait.h"

namespace gf {
namespace {

// Two bait parts per object, so that the order of the calls shows.
class BaitProbe : public Component, public IPoolBait {
  public:
    explicit BaitProbe(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void OnSpawned() override { _log.push_back(_tag + " spawned"); }
    void OnDespawned() override { _log.push_back(_tag + " despawned"); }

  private:
    std::vector<std::string>& _log;
    std::string _tag;
};

using Strings = std::vector<std::string>;

class SpawneryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        blip = Template::make("Blip", [this](GameObject& root) {
            root.AddComponent<BaitProbe>(baitLog, "first");
            root.AddComponent<BaitProbe>(baitLog, "second");
        });
        sound = Template::make("Sound", [](GameObject& root) { root.AddComponent<AutoDespawn>(); });
        idle = Template::make("Idle", {});
        // The batch delays enabling until the end of SetUp, so the pool already has its templates
        // by then.
        Scene::Batch batch(scene);
        pool = &scene.CreateObject("Pool").AddComponent<Spawnery>();
        pool->prefabPool = {blip, sound, idle};
    }

    // Declared before the scene and so destroyed after it, because the probes in the scene hold a
    // reference to this log.
    Strings baitLog;
    Scene scene;
    TemplateRef blip, sound, idle;
    Spawnery* pool = nullptr;
};

TEST_F(SpawneryTest, MakesANewCopyForEveryRequestWhileNothingIsParked) {
    GameObject* a = Spawnery::Spawn("Blip");
    GameObject* b = Spawnery::Spawn("Blip");
    GameObject* c = Spawnery::Spawn("Blip");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    for (GameObject* copy : {a, b, c}) {
        EXPECT_EQ(copy->name(), "Blip(Clone)");
        EXPECT_TRUE(copy->activeSelf());
    }
    // A newly made copy is not told that it was spawned; only one that comes back out of the pool
    // is.
    EXPECT_TRUE(baitLog.empty());
}

// Bait parts are called in the order in which they were added to the object, both on the way in
// and on the way out.
TEST_F(SpawneryTest, HandsOutAParkedObjectAgainAndTellsItsBaitPartsInOrder) {
    GameObject* first = Spawnery::Spawn("Blip");
    Spawnery::Despawn(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(baitLog, (Strings{"first despawned", "second despawned"}));

    baitLog.clear();
    GameObject* again = Spawnery::Spawn("Blip");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(baitLog, (Strings{"first spawned", "second spawned"}));
}

// Parked objects form a stack: after a and b are given back, b comes out, then a, and the third
// request finds nothing parked and makes a new copy.
TEST_F(SpawneryTest, TheLastObjectGivenBackComesOutFirst) {
    GameObject* a = Spawnery::Spawn("Blip");
    GameObject* b = Spawnery::Spawn("Blip");
    Spawnery::Despawn(*a);
    Spawnery::Despawn(*b);
    EXPECT_EQ(Spawnery::Spawn("Blip"), b);
    EXPECT_EQ(Spawnery::Spawn("Blip"), a);
    EXPECT_NE(Spawnery::Spawn("Blip"), a);
}

TEST_F(SpawneryTest, TracesACopyOfACopyToItsTemplate) {
    // This first request creates the pool for Blip. Without it the Despawn below would only warn
    // that there is no pool.
    Spawnery::Spawn("Blip");
    GameObject& copyOfCopy = scene.CreateObject("Blip(Clone)(Clone)");
    EXPECT_EQ(Spawnery::GetPrefab(copyOfCopy.name()), blip);
    Spawnery::Despawn(copyOfCopy);
    // The object was never handed out by the pool, yet its name is enough for it to be parked and
    // reused.
    EXPECT_EQ(Spawnery::Spawn("Blip"), &copyOfCopy);
}

TEST_F(SpawneryTest, DropsAParkedObjectThatWasDestroyedAndMakesANewOne) {
    GameObject* parked = Spawnery::Spawn("Idle");
    Spawnery::Despawn(*parked);
    // The raw pointer dangles once the object is destroyed, so the handle is what tells whether it
    // is still alive.
    ObjectHandle handle(parked);
    scene.Destroy(*parked);
    scene.Step(0);
    ASSERT_FALSE(handle.alive());
    GameObject* made = Spawnery::Spawn("Idle");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Idle(Clone)");
    EXPECT_TRUE(made->activeSelf());
}

TEST_F(SpawneryTest, ForgetsATemplateTheSceneHasLetGoOf) {
    // The scene's list and the fixture's own reference must both let go, as either one would keep
    // the template alive. The pool's lookup by name does not.
    pool->prefabPool.clear();
    idle.reset();
    LogCapture capture;
    EXPECT_EQ(Spawnery::Spawn("Idle"), nullptr);
    EXPECT_TRUE(capture.contains("[Spawnery] No prefab named 'Idle'!"));
}

struct PlacementCase {
    const char* name;
    bool reused;
    bool worldPositionStays;
    Vec3 localPosition;
};

TEST_F(SpawneryTest, PlacesNewAndReusedObjectsUnderTheParent) {
    GameObject& parent = scene.CreateObject("Parent");
    parent.setLocalPosition({10, 0, 0});
    // Already of unit length, as 0.36 + 0.64 = 1. The parent is not turned, so the expected world
    // rotation is the same whichever way the object is placed.
    const Quat turn{0, 0, 0.6f, 0.8f};
    // The parent stands at x = 10: keeping the world position 1 gives a local x of 1 - 10 = -9,
    // while taking the position as local leaves it at 1.
    const PlacementCase cases[] = {
        {"new, keeping the world placement", false, true, {-9, 2, 3}},
        {"new, taking the position as local", false, false, {1, 2, 3}},
        {"reused, keeping the world placement", true, true, {-9, 2, 3}},
        {"reused, taking the position as local", true, false, {1, 2, 3}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parked = nullptr;
        // Copies placed by earlier cases are not given back, so the pool has a parked one only if
        // this case puts it there. It is parked at (5, 5, 5) so that a position left over from its
        // earlier use would show.
        if (c.reused) {
            parked = Spawnery::Spawn("Idle", Vec3{5, 5, 5});
            Spawnery::Despawn(*parked);
        }
        GameObject* placed = Spawnery::Spawn("Idle", Vec3{1, 2, 3}, turn, &parent, c.worldPositionStays);
        ASSERT_NE(placed, nullptr);
        if (c.reused) {
            EXPECT_EQ(placed, parked);
        }
        EXPECT_EQ(placed->parent(), &parent);
        EXPECT_EQ(placed->localPosition(), c.localPosition);
        EXPECT_EQ(placed->rotation(), turn);
    }
    GameObject* atOrigin = Spawnery::Spawn("Idle");
    EXPECT_EQ(atOrigin->parent(), nullptr);
    EXPECT_EQ(atOrigin->position(), Vec3{});
}

TEST_F(SpawneryTest, AutoDespawnParksItsObjectFiveSecondsAfterEachHandOut) {
    GameObject* copy = Spawnery::Spawn("Sound");
    scene.Step(0);  // the frame of the hand-out, where the new copy starts
    // `until` is a time on the clock, not a duration: the scene steps second by second until that
    // time and then the copy is looked at.
    auto activeAt = [&](double until) {
        while (Time::time() < until) scene.Step(1);
        return copy->activeSelf();
    };
    EXPECT_TRUE(activeAt(4));
    EXPECT_FALSE(activeAt(5));
    EXPECT_FALSE(activeAt(7));
    EXPECT_EQ(Spawnery::Spawn("Sound"), copy);
    // Handed out again at 7, the copy must last until 12, so each hand-out starts its own five
    // seconds.
    EXPECT_TRUE(activeAt(11));
    EXPECT_FALSE(activeAt(12));
}

// Counted from the first hand-out, the copy is given back at 2 and handed out again at 3. The
// first give-back would have fallen at 5, where the copy must still be active; the second falls at
// 3 + 5 = 8.
TEST_F(SpawneryTest, AnEarlyGiveBackLeavesNoStaleGiveBackBehind) {
    GameObject* copy = Spawnery::Spawn("Sound");
    scene.Step(0);
    scene.Step(2);
    Spawnery::Despawn(*copy);
    scene.Step(1);
    ASSERT_EQ(Spawnery::Spawn("Sound"), copy);
    scene.Step(2);
    EXPECT_TRUE(copy->activeSelf()) << "parked by the give-back of the first hand-out";
    scene.Step(2);
    scene.Step(1);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(SpawneryTest, WarnsAndChangesNothingWhenItCannotTraceOrPark) {
    {
        LogCapture capture;
        EXPECT_EQ(Spawnery::Spawn("Nope"), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, "[Spawnery] No prefab named 'Nope'!");
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    }
    {
        // The name traces to no template, so two warnings come in order: one from the lookup and
        // one from the give-back. The object stays active.
        GameObject& stranger = scene.CreateObject("Nope(Clone)");
        LogCapture capture;
        Spawnery::Despawn(stranger);
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0].text, "[Spawnery] No prefab named 'Nope'!");
        EXPECT_EQ(capture.lines()[1].text, "[Spawnery] No prefab found for clone 'Nope(Clone)'!");
        EXPECT_TRUE(stranger.activeSelf());
    }
    {
        // The template is known, but the copy was made by the scene and nothing was ever spawned
        // from Blip, so there is no pool to park it in.
        GameObject& unpooled = scene.Instantiate(*blip);
        LogCapture capture;
        Spawnery::Despawn(unpooled);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text,
                  "[Spawnery] No pool with ID " + std::to_string(blip->id) + " found!");
        EXPECT_TRUE(unpooled.activeSelf());
        // The bait parts must not hear of a give-back that did not happen, so the pool has to be
        // found before they are told.
        EXPECT_TRUE(baitLog.empty());
    }
}

}  // namespace
}  // namespace gf

/*
 * Drives coroutines and repeating timers through a scene with hand-picked frame lengths, so the
 * time of each wake can be worked out in advance. StartRoutine runs a routine up to its first
 * wait; after that Scene::Step advances game time and resumes what is due. The tests cover the
 * ways a routine can end, by finishing, being stopped, losing its object or throwing, and use
 * liveRoutines to see that the scheduler lets go of it.
 */
#include <gtest/gtest.h>

#include <utility>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ScopeExit.h"
#include "engine/Time.h"

namespace gf {
namespace {

struct Waiter : Component {
    std::vector<double> wokeAt;
    int endOfFrames = 0;

    Routine waitTwice(float seconds) {
        co_await WaitSeconds{seconds};
        wokeAt.push_back(Time::time());
        co_await WaitSeconds{seconds};
        wokeAt.push_back(Time::time());
    }
    // Counts before it waits, so the count is already 1 when StartRoutine returns and grows by one
    // with each frame end.
    Routine everyEndOfFrame(int count) {
        for (int i = 0; i < count; ++i) {
            ++endOfFrames;
            co_await WaitEndOfFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    Scene scene;
    // Initialised from the scene above it, so the two members must keep this order.
    Waiter& waiter = scene.CreateObject("w").AddComponent<Waiter>();
};

TEST_F(RoutineTest, WaitsSecondsOfGameTimeAndResumesInTheFrameThatReachesTheDeadline) {
    waiter.StartRoutine(waiter.waitTwice(0.25f));
    for (int i = 0; i < 10; ++i) scene.Step(0.1f);
    ASSERT_EQ(waiter.wokeAt.size(), 2u);
    // With frames of 0.1 the deadline 0.25 is first reached at 0.3. The second wait counts from
    // that wake, so its deadline is 0.55 and it ends at 0.6, not at 0.5.
    EXPECT_NEAR(waiter.wokeAt[0], 0.3, 1e-6);
    EXPECT_NEAR(waiter.wokeAt[1], 0.6, 1e-6);
    EXPECT_EQ(scene.scheduler().liveRoutines(), 0u);
}

TEST_F(RoutineTest, StartingRunsAtOnceAndEndOfFrameComesOncePerFrame) {
    waiter.StartRoutine(waiter.everyEndOfFrame(3));
    EXPECT_EQ(waiter.endOfFrames, 1);
    scene.Step(0.1f);
    EXPECT_EQ(waiter.endOfFrames, 2);
    scene.Step(0.1f);
    EXPECT_EQ(waiter.endOfFrames, 3);
}

TEST_F(RoutineTest, ARoutineStopsWhenItsObjectIsDeactivatedMidWait) {
    waiter.StartRoutine(waiter.waitTwice(0.5f));
    scene.Step(0.1f);
    waiter.gameObject().SetActive(false);
    scene.Step(1.0f);
    // Activating the object again must not revive the routine: the step after it is longer than
    // the wait, and still nothing is recorded.
    waiter.gameObject().SetActive(true);
    scene.Step(1.0f);
    EXPECT_TRUE(waiter.wokeAt.empty());
    EXPECT_EQ(scene.scheduler().liveRoutines(), 0u);
}

// Destroying the coroutine while its body runs would pull its locals away, so the kill has to wait
// for the next co_await. Both increments around SetActive therefore happen and the third does not,
// which gives 2.
TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepSafely) {
    struct SelfStopper : Component {
        int steps = 0;
        Routine run() {
            co_await WaitSeconds{0.1f};
            ++steps;
            gameObject().SetActive(false);
            ++steps;
            co_await WaitSeconds{0.1f};
            ++steps;
        }
    };
    auto& stopper = scene.CreateObject("s").AddComponent<SelfStopper>();
    stopper.StartRoutine(stopper.run());
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_EQ(stopper.steps, 2);
}

TEST_F(RoutineTest, RepeatingTimersPayEveryTickOfALongFrameAndStopByName) {
    int ticks = 0, others = 0;
    waiter.InvokeRepeating("Tick", 0, 1.0f, [&] { ++ticks; });
    waiter.InvokeRepeating("Tick", 0, 1.0f, [&] { ++ticks; });
    waiter.InvokeRepeating("Other", 0, 1.0f, [&] { ++others; });
    scene.Step(0.01f);
    // Two timers share the name and both are due at time 0, so the first short frame gives 2.
    EXPECT_EQ(ticks, 2);
    scene.Step(3.0f);
    // The clock goes from 0.01 to 3.01 and passes 1, 2 and 3, so each of the two timers pays three
    // ticks: 2 + 6 = 8.
    EXPECT_EQ(ticks, 8);
    waiter.CancelInvoke("Tick");
    scene.Step(5.0f);
    EXPECT_EQ(ticks, 8);
    // The cancel took both timers named Tick and left this one, which by 8.01 has ticked at 0
    // through 8.
    EXPECT_EQ(others, 9);
}

TEST_F(RoutineTest, RepeatingTimersKeepTheirScheduleWhileTheObjectIsInactive) {
    std::vector<double> ticks;
    waiter.InvokeRepeating("Tick", 1.0f, 1.0f, [&] { ticks.push_back(Time::time()); });
    scene.Step(1.0f);
    waiter.gameObject().SetActive(false);
    for (int i = 0; i < 20; ++i) scene.Step(0.5f);
    // Leaves out the tick at 1.0, before the object was deactivated. Twenty frames of 0.5 then
    // reach 11.0, which gives the ticks at 2 to 11, ten in all.
    const std::size_t whileInactive = ticks.size() - 1;
    waiter.gameObject().SetActive(true);
    scene.Step(0.5f);
    scene.Step(0.5f);
    EXPECT_EQ(whileInactive, 10u);
    // No burst when the object comes back: one tick a second all along.
    ASSERT_EQ(ticks.size(), 12u);
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], 1.0 + static_cast<double>(i), 1e-9);
}

struct Guarded : Component {
    int* undone = nullptr;
    bool stopOwnObject = false;
    Routine hold(float seconds) {
        // Runs when the coroutine's locals are destroyed, whether the body ended or was killed at
        // its wait. It copies the pointer as the routine starts, so undone must be set before
        // StartRoutine.
        ScopeExit undo{[counter = undone] { ++*counter; }};
        if (stopOwnObject) gameObject().SetActive(false);
        co_await WaitSeconds{seconds};
    }
};

TEST_F(RoutineTest, ARoutinesLocalsAreDestroyedWhenItIsKilledOrEnds) {
    struct Case {
        const char* what;
        bool stopOwnObject;
        std::function<void(Scene&, Guarded&)> act;
        int undoneAtOnce;  // right after `act`
        int undoneAfterAFrame;
    };
    const std::vector<Case> cases = {
        {"deactivated mid-wait", false, [](Scene&, Guarded& g) { g.gameObject().SetActive(false); }, 1, 1},
        {"stopped mid-wait", false, [](Scene&, Guarded& g) { g.StopAllRoutines(); }, 1, 1},
        // Destruction waits for the end of the frame, and the routine goes with it.
        {"destroyed mid-wait", false, [](Scene& s, Guarded& g) { s.Destroy(g.gameObject()); }, 0, 1},
        {"left to end", false, [](Scene& s, Guarded&) { s.Step(2.0f); }, 1, 1},
        {"still waiting", false, [](Scene&, Guarded&) {}, 0, 0},
        // Killed while it ran: its locals go as soon as it reaches its wait, never while it runs.
        {"deactivated its own object", true, [](Scene&, Guarded&) {}, 1, 1},
    };
    for (const Case& c : cases) {
        // Before the scene: a routine still waiting is destroyed with the scene and counts then.
        int undone = 0;
        Scene local;
        auto& guarded = local.CreateObject(c.what).AddComponent<Guarded>();
        guarded.undone = &undone;
        guarded.stopOwnObject = c.stopOwnObject;
        guarded.StartRoutine(guarded.hold(1.5f));
        c.act(local, guarded);
        EXPECT_EQ(undone, c.undoneAtOnce) << c.what;
        // Far shorter than the wait of 1.5, so a routine that nobody stopped is still waiting
        // afterwards and its count stays 0.
        local.Step(0.1f);
        EXPECT_EQ(undone, c.undoneAfterAFrame) << c.what;
    }
}

// With no waits the exception comes out of StartRoutine, otherwise out of Step, so the lambda
// below wraps both calls.
TEST_F(RoutineTest, AnExceptionInARoutineLeavesTheFrameAndEndsOnlyThatRoutine) {
    struct Thrower : Component {
        Routine failAfter(int waits, bool endOfFrame) {
            for (int i = 0; i < waits; ++i) {
                if (endOfFrame)
                    co_await WaitEndOfFrame{};
                else
                    co_await WaitSeconds{0.1f};
            }
            throw std::runtime_error("disk full");
        }
    };
    struct Case {
        const char* name;
        int waits;
        bool endOfFrame;
    };
    for (const Case& c : {Case{"before its first wait", 0, false}, Case{"after a wait", 1, false},
                          Case{"at the end of a frame", 1, true}}) {
        SCOPED_TRACE(c.name);
        Scene own;
        auto& thrower = own.CreateObject("t").AddComponent<Thrower>();
        auto& bystander = own.CreateObject("w").AddComponent<Waiter>();
        bystander.StartRoutine(bystander.waitTwice(0.25f));
        auto run = [&] {
            thrower.StartRoutine(thrower.failAfter(c.waits, c.endOfFrame));
            for (int i = 0; i < 3; ++i) own.Step(0.1f);
        };
        EXPECT_THROW(run(), std::runtime_error);
        // The one left is the bystander: the routine that threw is no longer counted, and the
        // other has not been lost with the broken frame.
        EXPECT_EQ(own.scheduler().liveRoutines(), 1u);
        for (int i = 0; i < 10; ++i) own.Step(0.1f);
        EXPECT_EQ(bystander.wokeAt.size(), 2u);
        EXPECT_EQ(own.scheduler().liveRoutines(), 0u);
    }
}

// A timer that throws abandons the frame before the scheduler has looked at the routines: the next
// frames still wake them.
TEST_F(RoutineTest, ATimerThatThrowsLeavesTheWaitingRoutinesToWakeLater) {
    Scene own;
    auto& bystander = own.CreateObject("w").AddComponent<Waiter>();
    bystander.StartRoutine(bystander.waitTwice(0.25f));
    bool thrown = false;
    // The second tick would come at 10.05, long after the 1.1 seconds played here.
    bystander.InvokeRepeating("fails once", 0.05f, 10, [&] {
        // The flag is set before the throw, so a tick that is repeated in a later frame does not
        // throw again.
        if (!std::exchange(thrown, true)) throw std::runtime_error("disk full");
    });
    EXPECT_THROW(own.Step(0.1f), std::runtime_error);
    for (int i = 0; i < 10; ++i) own.Step(0.1f);
    EXPECT_EQ(bystander.wokeAt.size(), 2u);
}

}  // namespace
}  // namespace gf

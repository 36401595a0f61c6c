#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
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
    Routine everyEndOfFrame(int count) {
        for (int i = 0; i < count; ++i) {
            ++endOfFrames;
            co_await WaitEndOfFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::reset(); }
    Scene scene;
    Waiter& waiter = scene.CreateObject("w").AddComponent<Waiter>();
};

TEST_F(RoutineTest, WaitsSecondsOfGameTimeAndResumesInTheFrameThatReachesTheDeadline) {
    waiter.StartRoutine(waiter.waitTwice(0.25f));
    for (int i = 0; i < 10; ++i) scene.Step(0.1f);
    ASSERT_EQ(waiter.wokeAt.size(), 2u);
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
    waiter.gameObject().SetActive(true);
    scene.Step(1.0f);
    EXPECT_TRUE(waiter.wokeAt.empty());
    EXPECT_EQ(scene.scheduler().liveRoutines(), 0u);
}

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
    EXPECT_EQ(ticks, 2);
    scene.Step(3.0f);
    EXPECT_EQ(ticks, 8);
    waiter.CancelInvoke("Tick");
    scene.Step(5.0f);
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(others, 9);
}

}  // namespace
}  // namespace gf

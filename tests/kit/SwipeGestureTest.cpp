/*
 * Feeds touches and time to a swipe gesture held by a small probe component and counts the swipes
 * it reports. Two clocks are involved: strokes are timed by an overridden wall clock, while the
 * swipe timer and the random opportunities run on scene steps. Keeping them apart lets a stroke
 * take 300 ms without using up any swipe time. The random opportunities count only if the probe's
 * ability key is saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "kit/SwipeGesture.h"

namespace gf {
namespace {

constexpr SaveKey<bool> probeAbility{"probeAbility"};

// An owner that holds the gesture the way the train does: upwards, seen through its camera, stepping it
// at the top of its Update.
class SwipeProbe : public Component {
  public:
    Camera* camera = nullptr;
    int swipes = 0;
    // The condition reads the store whenever it is called, so an ability saved later is noticed.
    // The second callback captures this probe and counts on it.
    SwipeGesture swipe{SwipeDirection::Up, [] { return SD::Exists(probeAbility); }, [this] { ++swipes; }};

    void Start() override { swipe.start(gameObject().GetComponent<BoxCollider>()); }
    void Update(float dt) override { swipe.step(dt, camera); }
};

// The camera sits at the origin: screen (270, 480) is world (0, 0) and one pixel is 1/64 unit. The touch
// area spans 4 x 8 units, i.e. screen x 142..398 and y 224..736.
class SwipeGestureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        WallClock::override([this] { return now; });
        scene.CreateObject("Camera").AddComponent<Camera>();
        GameObject& owner = scene.CreateObject("Owner");
        owner.AddComponent<BoxCollider>().size = {4, 8, 0};
        probe = &owner.AddComponent<SwipeProbe>();
        // The first step calls the probe's Start, which looks up the collider, so the collider and
        // the camera are both in place before it.
        probe->camera = Camera::main();
        scene.Step(0);
    }
    void TearDown() override {
        // The override captures the fixture, so it is removed before the fixture goes away.
        WallClock::override({});
        SD::setStore(nullptr);
    }

    // Plays a whole touch in three steps of zero length: down, halfway, up. Only the wall clock
    // moves, between the first and second step, so the stroke's duration is exactly the given
    // milliseconds.
    void stroke(Vec2 from, Vec2 to, double milliseconds) {
        Input::setTouch(TouchPhase::Began, from);
        scene.Step(0);
        now += static_cast<std::int64_t>(milliseconds * WallClock::ticksPerMillisecond);
        Input::setTouch(TouchPhase::Moved, (from + to) * 0.5f);
        scene.Step(0);
        Input::setTouch(TouchPhase::Ended, to);
        scene.Step(0);
    }

    MemorySaveStore store;
    std::int64_t now = 630'000'000'000'000'000;
    Scene scene;
    SwipeProbe* probe = nullptr;
};

struct StrokeCase {
    const char* name;
    Vec2 from, to;
    double milliseconds;
    bool accepted;
};

TEST_F(SwipeGestureTest, JudgesStrokesOnLengthTimeDriftDirectionAndArea) {
    // The limits themselves are accepted: 400 px long, 500 ms and 80 px of sideways drift pass,
    // while 399 px, 500.1 ms and 81 px fail. The last two strokes are long and quick enough but
    // leave the area, starting at y 200 below 224 or ending at 760 above 736.
    const StrokeCase cases[] = {
        {"up 450 px in 300 ms drifting 50", {250, 255}, {300, 705}, 300, true},
        {"drift of exactly 80", {230, 255}, {310, 705}, 300, true},
        {"exactly 500 ms", {270, 255}, {270, 705}, 500, true},
        {"exactly 400 px", {270, 280}, {270, 680}, 300, true},
        {"399 px", {270, 280}, {270, 679}, 300, false},
        {"500.1 ms", {270, 255}, {270, 705}, 500.1, false},
        {"drift of 81", {230, 255}, {311, 705}, 300, false},
        {"downwards", {270, 705}, {270, 255}, 300, false},
        {"starts below the area", {270, 200}, {270, 705}, 300, false},
        {"ends above the area", {270, 255}, {270, 760}, 300, false},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        int before = probe->swipes;
        stroke(c.from, c.to, c.milliseconds);
        // The probe is kept for all strokes, so each is judged by how much the count grew.
        EXPECT_EQ(probe->swipes - before, c.accepted ? 1 : 0);
    }
}

TEST_F(SwipeGestureTest, ACancelledTouchIsNoSwipe) {
    Input::setTouch(TouchPhase::Began, {270, 255});
    scene.Step(0);
    now += 300 * WallClock::ticksPerMillisecond;
    // The same distance and time would pass as a swipe if the touch had ended normally.
    Input::setTouch(TouchPhase::Canceled, {270, 705});
    scene.Step(0);
    EXPECT_EQ(probe->swipes, 0);
}

TEST_F(SwipeGestureTest, NoTouchAreaOrCameraRejectsWithoutCrashing) {
    // Without a camera the touch cannot be placed in the world, so a stroke that is otherwise good
    // enough must be turned down.
    probe->camera = nullptr;
    stroke({270, 255}, {270, 705}, 300);
    EXPECT_EQ(probe->swipes, 0);
}

TEST_F(SwipeGestureTest, TheCapIsSetByThePowerOfEachSwipe) {
    for (int i = 0; i < 4; ++i) probe->swipe.Swipe(probe->swipe.swipeLength);
    // Four swipes of the basic length level off at 3 seconds. The speed factor is 1 + 5 times the
    // remaining time, so 3 gives 16 and 6 gives 31.
    EXPECT_FLOAT_EQ(probe->swipe.swipeTime(), 3);
    EXPECT_FLOAT_EQ(probe->swipe.speedFactor(), 16);
    EXPECT_EQ(probe->swipes, 4);

    probe->swipe.Swipe(probe->swipe.swipeLength * probe->swipe.maxSwipes);
    EXPECT_FLOAT_EQ(probe->swipe.swipeTime(), 6);
    EXPECT_FLOAT_EQ(probe->swipe.speedFactor(), 31);

    probe->swipe.Swipe(probe->swipe.swipeLength);
    // The weaker swipe brings its lower cap with it and cuts the running time from 6 back to 3.
    EXPECT_FLOAT_EQ(probe->swipe.swipeTime(), 3);
    // Each call reports a swipe, capped or not: 4 + 1 + 1.
    EXPECT_EQ(probe->swipes, 6);
}

TEST_F(SwipeGestureTest, TheTimerRunsDownToExactlyZero) {
    probe->swipe.Swipe(1);
    EXPECT_FLOAT_EQ(probe->swipe.speedFactor(), 6);
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(probe->swipe.speedFactor(), 3.5f);
    scene.Step(0.48f);
    EXPECT_NEAR(probe->swipe.swipeTime(), 0.02f, 1e-6);
    // 1 - 0.5 - 0.48 leaves 0.02, and this step is longer than that. The time must stop at 0
    // rather than go negative, which would push the factor below 1.
    scene.Step(0.05f);
    EXPECT_EQ(probe->swipe.swipeTime(), 0);
    EXPECT_EQ(probe->swipe.speedFactor(), 1);
}

// Steps in tenths of a second for `seconds` and returns the times at which the probe swiped.
std::vector<double> swipeTimes(Scene& scene, const SwipeProbe& probe, double seconds) {
    std::vector<double> at;
    int seen = probe.swipes;
    for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) {
        scene.Step(0.1f);
        // The time is read after the frame, so a swipe may be noted up to a tenth of a second
        // after its delay ran out.
        if (probe.swipes != seen) at.push_back(Time::time());
        seen = probe.swipes;
    }
    return at;
}

TEST_F(SwipeGestureTest, OpportunitiesOnlyRedrawTheDelayWithoutTheAbility) {
    float first = probe->swipe.randomSwipeDelay();
    EXPECT_GE(first, 5);
    EXPECT_LE(first, 20);
    // The extra 0.2 seconds make sure the first delay passes even though the frame count is cut to
    // a whole number: 7.35 gives 75 frames, or 7.5 seconds.
    EXPECT_TRUE(swipeTimes(scene, *probe, first + 0.2).empty());
    // A new delay shows that the opportunity came and was used up, although no swipe followed.
    EXPECT_NE(probe->swipe.randomSwipeDelay(), first);
    EXPECT_EQ(probe->swipe.swipeTime(), 0);
}

TEST_F(SwipeGestureTest, WithTheAbilityEachOpportunitySwipesForThreeSwipeLengths) {
    SD::Save(probeAbility, true);
    std::vector<double> at = swipeTimes(scene, *probe, 200);
    ASSERT_GE(at.size(), 10u);
    EXPECT_GE(at[0], 5);
    EXPECT_LE(at[0], 20.1);
    for (std::size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 5 - 1e-3);
        // The upper bound is the longest delay of 20 plus one frame of 0.1; the last term absorbs
        // rounding.
        EXPECT_LE(at[i] - at[i - 1], 20.1 + 1e-3);
    }
}

TEST_F(SwipeGestureTest, AnAbilityBoughtLaterCountsFromTheNextOpportunity) {
    // One second is shorter than the smallest delay of 5, so no opportunity can pass before the
    // ability is saved.
    swipeTimes(scene, *probe, 1);
    SD::Save(probeAbility, true);
    probe->swipe.RandomSwipe();
    // A random swipe fills the time straight to 3 seconds, yet it is reported as one swipe.
    EXPECT_FLOAT_EQ(probe->swipe.swipeTime(), 3);
    EXPECT_EQ(probe->swipes, 1);
}

}  // namespace
}  // namespace gf

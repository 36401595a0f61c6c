/*
 * Steps scenes by hand and listens to the belt's channels to check riding, saving, swiping and
 * animation. Ingots enter by a raise between frames or from a component inside a frame, and leave
 * as deposits noted with their game time. The saved total ties the parts together: it grows when
 * an ingot is accepted, shrinks when one is paid out, and is what a returning belt sends again.
 * Game time moves with the steps and stroke time with an overridden wall clock, so both are exact.
 * The last test plays one script headless and watched and compares the payments.
 */
#include "forge/ConveyorBelt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/Application.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/SpriteAnimator.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "forge/BeltRig.h"
#include "forge/GoldIngot.h"

namespace gf {
namespace {

// The channels belong to the class and not to one belt, so this hears belts in whichever scene
// they stand, and tests that build several scenes reset the swipe count themselves. The
// subscriptions are given this object's address, so it must stay where it was built.
struct BeltEars {
    std::vector<int> deposits;
    std::vector<double> arrivals;
    int swipes = 0;

    Subscriptions subscriptions;
    BeltEars() {
        subscriptions.listen<&BeltEars::OnDeposit>(ConveyorBelt::onDeposit, this);
        subscriptions.listen<&BeltEars::OnSwipe>(ConveyorBelt::onSwipe, this);
    }
    void OnDeposit(int value) {
        deposits.push_back(value);
        arrivals.push_back(Time::time());
    }
    void OnSwipe() { ++swipes; }
};

// Announces an ingot from inside a frame, as the forge master does, and notes when.
class Announcer : public Component {
  public:
    int value = 0;
    bool armed = false;
    double at = 0;
    void Update(float) override {
        if (!armed) return;
        // Cleared before the raise, so one arming sends one ingot however many frames follow.
        armed = false;
        at = Time::time();
        ChannelTestAccess::raise(ForgeMasterChannels::onIngot, value, false);
    }
};

// The belt stands at world (100, 0) with an 8 x 2 touch area, seen through its own camera centred on
// it; the main camera looks at the origin, where the belt is not. Through the belt's camera one pixel
// is 1/64 unit and screen (270, 480) is the belt's centre. Ingots ride from (-3, 0) to (3, 0).
class ConveyorBeltTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        WallClock::override([this] { return now; });
    }
    // The clock override captures this fixture and SD points at its store, so both are taken back
    // before the members are destroyed.
    void TearDown() override {
        WallClock::override({});
        SD::setStore(nullptr);
    }

    // Called by each test and not by SetUp, so that a test can first save a total for the belt to
    // find. The two ride points are roots and not children of the belt, so they stay at x -3 and 3
    // although the belt stands at 100. The closing step of no time lets the components start
    // without moving game time on.
    void startBelt() {
        scene.CreateObject("Main Camera").AddComponent<Camera>();
        GameObject& beltCameraObject = scene.CreateObject("Belt Camera");
        beltCameraObject.setPosition({100, 0, 0});
        auto& beltCamera = beltCameraObject.AddComponent<Camera>();
        beltCamera.layer = 3;

        ingotPrefab = barredIngot();
        spawn = &scene.CreateObject("Spawn");
        spawn->setPosition({-3, 0, 0});
        despawn = &scene.CreateObject("Despawn");
        despawn->setPosition({3, 0, 0});

        GameObject& object = scene.CreateObject("Belt");
        object.setPosition({100, 0, 0});
        object.AddComponent<BoxCollider>().size = {8, 2, 0};
        animator = &scene.CreateObject("Rollers", &object).AddComponent<SpriteAnimator>();
        auto library = std::make_shared<ClipLibrary>();
        (*library)["Belt"] = SpriteClip{"Belt", {"Belt_0", "Belt_1"}, 7, true, {}};
        animator->library = library;
        animator->Play("Belt");
        belt = &object.AddComponent<ConveyorBelt>();
        belt->camera = &beltCamera;
        belt->spawnPoint = spawn;
        belt->despawnPoint = despawn;
        belt->ingotPrefab = ingotPrefab;
        announcer = &scene.CreateObject("Forge Master").AddComponent<Announcer>();
        scene.Step(0);
    }

    // Sends nothing yet: the ingot goes out in the announcer's next Update. Tests that measure a
    // trip use this, because the departure is then noted on the same clock as the arrival.
    void announce(int value) {
        announcer->value = value;
        announcer->armed = true;
    }

    // Leaves out ingots whose destruction has been requested, since such an object can still be
    // found in the scene.
    std::vector<GameObject*> ingots() const {
        std::vector<GoldIngot*> found;
        for (GameObject* root : scene.roots()) root->GetComponentsInChildren(found);
        std::vector<GameObject*> objects;
        for (GoldIngot* ingot : found)
            if (!ingot->gameObject().destroyRequested()) objects.push_back(&ingot->gameObject());
        return objects;
    }

    // Each touch phase gets a step of its own, so that the belt can read the first before the
    // second replaces it. The steps take no game time, which keeps the factor from decaying before
    // a test reads it, while the wall clock moves 300 ms to give the stroke a duration.
    void stroke(Vec2 from, Vec2 to) {
        Input::setTouch(TouchPhase::Began, from);
        scene.Step(0);
        now += 300 * WallClock::ticksPerMillisecond;
        Input::setTouch(TouchPhase::Ended, to);
        scene.Step(0);
    }

    // Members are destroyed in reverse order, so the scene goes before the listeners and the store
    // that were declared ahead of it.
    MemorySaveStore store;
    std::int64_t now = 630'000'000'000'000'000;
    BeltEars ears;
    Scene scene;
    TemplateRef ingotPrefab;
    GameObject* spawn = nullptr;
    GameObject* despawn = nullptr;
    SpriteAnimator* animator = nullptr;
    ConveyorBelt* belt = nullptr;
    Announcer* announcer = nullptr;
};

TEST_F(ConveyorBeltTest, TheSavedTotalRidesAgainAsOneOrdinaryIngot) {
    SD::Save(SD::KEY_CONVEYOR, 250);
    startBelt();
    std::vector<GameObject*> riding = ingots();
    ASSERT_EQ(riding.size(), 1u);
    EXPECT_EQ(riding[0]->position(), (Vec3{-3, 0, 0}));
    const GoldIngot& look = *riding[0]->GetComponent<GoldIngot>();
    EXPECT_EQ(look.Value, 250);
    EXPECT_FALSE(look.BloodIngot);
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 250);  // counted once, not again

    // The bound of 60 steps, 7.5 seconds, ends the loop when no deposit comes, so the assertion
    // fails instead of the test hanging.
    for (int i = 0; i < 60 && ears.deposits.empty(); ++i) scene.Step(0.125f);
    ASSERT_EQ(ears.deposits, (std::vector<int>{250}));
    // The start frame moves it nothing, since the belt has no factor before its first step.
    EXPECT_GE(ears.arrivals[0], 5.0);
    EXPECT_LE(ears.arrivals[0], 5.125);
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 0);
    EXPECT_TRUE(ingots().empty());
}

// A trip takes 5 seconds. When the four steps are done the first ingot has had 6 seconds and the
// second 4, so 6 is paid out and 18 stays saved; two more steps bring the second to 6 seconds and
// the total to 0.
TEST_F(ConveyorBeltTest, TheSavedValueIsTheSumOfTheIngotsRiding) {
    startBelt();
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 6, false);
    scene.Step(1);
    scene.Step(1);
    scene.Step(0);  // so that the next ingot's first pass sees a frame of no time
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 18, false);
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 24);
    EXPECT_EQ(ingots().size(), 2u);

    for (int i = 0; i < 4; ++i) scene.Step(1);
    EXPECT_EQ(ears.deposits, (std::vector<int>{6}));
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 18);
    scene.Step(1);
    scene.Step(1);
    EXPECT_EQ(ears.deposits, (std::vector<int>{6, 18}));
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 0);
}

// Switching off removes the two ingots but leaves 6 + 18 = 24 saved. Switching on sends that sum
// as one ingot at once, without a step, and it must be paid once: ten further seconds are twice
// the trip and would show a second deposit.
TEST_F(ConveyorBeltTest, ABeltSwitchedOffMidRideTakesItsIngotsAwayAndSendsTheirGoldAgainWhenBack) {
    startBelt();
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 6, false);
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 18, true);
    scene.Step(1);
    belt->gameObject().SetActive(false);
    scene.Step(0);
    EXPECT_TRUE(ingots().empty());
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 24);

    belt->gameObject().SetActive(true);
    ASSERT_EQ(ingots().size(), 1u);
    EXPECT_EQ(ingots()[0]->GetComponent<GoldIngot>()->Value, 24);
    for (int i = 0; i < 10; ++i) scene.Step(1);
    EXPECT_EQ(ears.deposits, (std::vector<int>{24}));
    EXPECT_EQ(SD::Load(SD::KEY_CONVEYOR, -1), 0);
    EXPECT_TRUE(ingots().empty());
}

TEST_F(ConveyorBeltTest, TheBeltHandsItsIngotTheValueAndTheBloodFlag) {
    startBelt();
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 24, true);
    ASSERT_EQ(ingots().size(), 1u);
    const GoldIngot& look = *ingots()[0]->GetComponent<GoldIngot>();
    EXPECT_EQ(look.Value, 24);
    EXPECT_TRUE(look.BloodIngot);
}

// A refused ingot must not even create the saved key, which is why existence is checked and not a
// total of 0. The six seconds outlast a trip, so an ingot that slipped through would be paid by
// then.
TEST_F(ConveyorBeltTest, IngotsWorthNothingAreNotPutOnTheBelt) {
    startBelt();
    for (int value : {0, -5}) ChannelTestAccess::raise(ForgeMasterChannels::onIngot, value, false);
    EXPECT_TRUE(ingots().empty());
    EXPECT_FALSE(SD::Exists(SD::KEY_CONVEYOR));
    for (int i = 0; i < 6; ++i) scene.Step(1);
    EXPECT_TRUE(ears.deposits.empty());
}

TEST_F(ConveyorBeltTest, AtFactorOneAnIngotArrivesAfterItsSpeedAtMostAFrameEarly) {
    startBelt();
    announce(6);
    for (int i = 0; i < 60 && ears.deposits.empty(); ++i) scene.Step(0.1f);
    ASSERT_EQ(ears.deposits, (std::vector<int>{6}));
    double trip = ears.arrivals[0] - announcer->at;
    EXPECT_GE(trip, 4.9 - 1e-4);
    EXPECT_LE(trip, 5.0 + 1e-4);
}

// The factor starts at 6 and falls evenly to 1 within a second, averaging 3.5, so that second
// covers 3.5 of the trip's 5. The remaining 1.5 pass at factor 1, which makes 2.5 in all; the
// tolerance covers the 0.02 frames.
TEST_F(ConveyorBeltTest, ASwipeAtTheAnnouncementCutsTheTripToAboutTwoAndAHalfSeconds) {
    startBelt();
    belt->swipe.Swipe(belt->swipe.swipeLength);
    announce(6);
    for (int i = 0; i < 300 && ears.deposits.empty(); ++i) scene.Step(0.02f);
    ASSERT_EQ(ears.deposits.size(), 1u);
    EXPECT_NEAR(ears.arrivals[0] - announcer->at, 2.5, 0.1);
}

// An ingot keeps its share of the trip and not a position. After the third second the share is
// 3/5, so x is -3 + 6 * 0.6 = 0.6, and between the moved points y is 2 + 2 * 0.6 = 3.2.
TEST_F(ConveyorBeltTest, RidingIngotsFollowThePointsWhereTheyAreNow) {
    startBelt();
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 6, false);
    scene.Step(1);
    scene.Step(1);
    GameObject& ingot = *ingots()[0];
    EXPECT_FLOAT_EQ(ingot.position().x, -0.6f);  // 2 of 5 seconds

    spawn->setPosition({-3, 2, 0});
    despawn->setPosition({3, 4, 0});
    scene.Step(1);
    EXPECT_FLOAT_EQ(ingot.position().x, 0.6f);
    EXPECT_FLOAT_EQ(ingot.position().y, 3.2f);
}

// The factor is 1 plus 5 for each second left on the swipe timer: 6 with one second left, 3.5 with
// half, and 1 once it has run out. The clip's own 7 fps is multiplied by it, so 6 gives 42.
TEST_F(ConveyorBeltTest, TheFactorDrivesTheBeltsAnimation) {
    startBelt();
    EXPECT_FLOAT_EQ(belt->Boost, 1);
    EXPECT_FLOAT_EQ(animator->clipFps(), 7);
    belt->swipe.Swipe(belt->swipe.swipeLength);
    scene.Step(0);
    EXPECT_FLOAT_EQ(belt->Boost, 6);
    EXPECT_FLOAT_EQ(animator->clipFps(), 42);
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(belt->Boost, 3.5f);
    scene.Step(1);
    EXPECT_FLOAT_EQ(animator->clipFps(), 7);
}

TEST_F(ConveyorBeltTest, OnlyAQuickRightwardStrokeAlongTheBeltCounts) {
    struct Case {
        const char* what;
        Vec2 from, to;
        bool counts;
    };
    // The strokes start and end inside the touch area: x 20 is 250 pixels or about 3.9 units left
    // of the centre, and y 531 is 51 pixels or about 0.8 units from it. The last case therefore
    // fails on its drift alone, one pixel over the 80 that still count.
    for (const Case& c : {Case{"rightward, drifting 80", {20, 450}, {500, 530}, true},
                          Case{"leftward", {500, 450}, {20, 450}, false},
                          Case{"rightward, drifting 81", {20, 450}, {500, 531}, false}}) {
        SCOPED_TRACE(c.what);
        Scene fresh;
        auto& camera = fresh.CreateObject("Camera").AddComponent<Camera>();
        GameObject& object = fresh.CreateObject("Belt");
        object.AddComponent<BoxCollider>().size = {8, 2, 0};
        ConveyorBelt& b = linkedBelt(fresh, object, camera);
        fresh.Step(0);
        ears.swipes = 0;

        Input::setTouch(TouchPhase::Began, c.from);
        fresh.Step(0);
        now += 300 * WallClock::ticksPerMillisecond;
        Input::setTouch(TouchPhase::Ended, c.to);
        fresh.Step(0);
        EXPECT_EQ(ears.swipes, c.counts ? 1 : 0);
        EXPECT_FLOAT_EQ(b.Boost, c.counts ? 6 : 1);
    }
}

TEST_F(ConveyorBeltTest, StrokesAreJudgedThroughTheBeltsOwnCamera) {
    startBelt();
    // On the main camera this stroke would lie far from the belt, which stands at x 100.
    stroke({20, 480}, {500, 480});
    EXPECT_EQ(ears.swipes, 1);
    EXPECT_FLOAT_EQ(belt->Boost, 6);
}

TEST_F(ConveyorBeltTest, TheBeltSwipesItselfOnlyWithItsOwnAbility) {
    for (int owned : {2, 1}) {
        SCOPED_TRACE(owned);
        // Both keys are cleared first because the store outlives the scene of each pass; otherwise
        // the second pass would still own ability 2.
        SD::Delete(SD::KEY_ABILITY[1]);
        SD::Delete(SD::KEY_ABILITY[2]);
        SD::Save(SD::KEY_ABILITY[owned], true);
        Scene fresh;
        auto& camera = fresh.CreateObject("Camera").AddComponent<Camera>();
        ConveyorBelt& b = linkedBelt(fresh, fresh.CreateObject("Belt"), camera);
        ears.swipes = 0;
        fresh.Step(0);
        float highest = 0;
        // Stops at the first swipe or after 22.5 seconds. The factor is read after each step, so
        // the highest value includes the swipe frame itself: 1 + 5 * 2.5 = 13.5.
        for (int i = 0; i < 45 && ears.swipes == 0; ++i) {
            fresh.Step(0.5f);
            highest = std::max(highest, b.Boost);
        }
        bool own = owned == 2;
        EXPECT_EQ(ears.swipes, own ? 1 : 0);
        EXPECT_FLOAT_EQ(highest, own ? 13.5f : 1);  // 3 s on the timer, less the swipe frame's half second
    }
}

// Nobody watches a headless belt: its rides count ahead to the frame they arrive in and are left alone
// until then. What it pays out must be what a watched belt pays, frame for frame, also when a swipe, a
// frame of another length, a new speed, a frame of no time, the belt switched off, an ingot sent while
// others ride or one sent by a deposit comes in the middle.
TEST(ConveyorBeltRestTest, AHeadlessBeltPaysOnTheSameFramesAsAWatchedOne) {
    // The riding total is part of the comparison, so the two runs must agree on what is still
    // saved at each deposit and not only on what is paid.
    struct Paid {
        int frame, value, riding;
        bool operator==(const Paid&) const = default;
    };
    // Sends what the frame asks for from inside the frame, as the forge master does.
    class Sender : public Component {
      public:
        std::function<void(int)> send;
        int frame = 0;
        void Update(float) override { send(frame++); }
    };
    // A deposit of 5 sends an ingot of 3 at once.
    struct Payee {
        std::vector<Paid> paid;
        int frame = 0;
        void OnDeposit(int value) {
            paid.push_back({frame, value, SD::Load(SD::KEY_CONVEYOR, -1)});
            // Raised from within the deposit, so the belt takes on a new ingot while it is still
            // paying one out.
            if (value == 5) ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 3, false);
        }
    };
    // Both runs get their own store and scene, so nothing carries over from the first to the
    // second. The inner block destroys the scene while the payee still listens and the store is
    // still set, and the presenting flag is put back to true for the tests that follow.
    auto play = [](bool presenting) {
        Application::current().presenting = presenting;
        MemorySaveStore store;
        SD::setStore(&store);
        Payee payee;
        ConveyorBelt::onDeposit.Subscribe<&Payee::OnDeposit>(&payee);
        {
            Scene scene;
            auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
            GameObject& object = scene.CreateObject("Belt");
            ConveyorBelt& belt = linkedBelt(scene, object, camera);
            scene.CreateObject("Forge Master").AddComponent<Sender>().send = [](int frame) {
                // Values run from 1 to 7, so some deposits are 5 and set off the payee's reply.
                // Frame 299 is a multiple of 23, so the 40 of frame 300 follows an ordinary ingot
                // by one frame.
                if (frame % 23 == 0) ChannelTestAccess::raise(ForgeMasterChannels::onIngot, frame % 7 + 1, false);
                if (frame == 300) ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 40, true);
            };
            for (int frame = 0; frame < 2400; ++frame) {
                payee.frame = frame;
                if (frame == 200 || frame == 1500) belt.swipe.Swipe(belt.swipe.swipeLength);
                if (frame == 600) belt.speed = 4;
                if (frame == 800) object.SetActive(false);
                if (frame == 860) object.SetActive(true);
                if (frame == 1000) belt.setEnabled(false);
                if (frame == 1100) belt.setEnabled(true);
                // The first slow stretch hits a running belt, the second falls while the component
                // is disabled.
                const bool slow = (frame >= 400 && frame < 450) || (frame >= 1040 && frame < 1050);
                scene.Step(frame == 1200 ? 0 : slow ? 1.0f / 30 : 1.0f / 60);
            }
        }
        ConveyorBelt::onDeposit.Unsubscribe<&Payee::OnDeposit>(&payee);
        SD::setStore(nullptr);
        Application::current().presenting = true;
        return payee.paid;
    };
    const std::vector<Paid> headless = play(false), watched = play(true);
    // Guards against a comparison that passes because hardly anything was paid.
    EXPECT_GE(watched.size(), 80u);
    ASSERT_EQ(headless.size(), watched.size());
    for (std::size_t i = 0; i < headless.size(); ++i)
        ASSERT_TRUE(headless[i] == watched[i]) << "deposit " << i << " at frame " << watched[i].frame;
}

}  // namespace
}  // namespace gf

/*
 * Steps dwarves through a scene in fixed time slices and checks where they stand, what they carry
 * and what reaches the train. The fixture builds a train and a dig spot, and each test puts its
 * own dwarf between them. Boosts and taps arrive through static channels, so they reach whichever
 * dwarves are listening at that moment. The last test stands apart from the fixture: it plays one
 * script twice, headless and watched, and compares the two records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/ChannelRecorder.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "mining/DwarfMovement.h"
#include "mining/MinecartTrain.h"

namespace gf {
namespace {

// Power is added to the factor for walking and digging, inventory to the factor for the yield;
// both start at 1 and are given back after the seconds.
void boost(float power, int inventory, int seconds) {
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, power, inventory, seconds);
}
// Stacks multiply the power: 0.5 with 2 stacks adds 1 to the tap factor, which doubles the walking
// speed.
void tap(float power, int stacks, int seconds) {
    ChannelTestAccess::raise(MiningSpecialChannels::onTap, power, stacks, seconds);
}

// The train's cycle is made too long to deposit, so what a dwarf delivers stays in its slot.
class DwarfMovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        train = &scene.CreateObject("Train").AddComponent<MinecartTrain>();
        train->speed = 1e6f;
        digSpot = &scene.CreateObject("DigSpot");
        digSpot->setPosition({4, -1, 0});
    }
    void TearDown() override { SD::setStore(nullptr); }

    // A dwarf standing at x on the floor y = -1, with a picture, an animator and a nugget to show.
    DwarfMovement& makeDwarf(float x, float digSeconds = 0) {
        // The fields animator and nugget are overwritten here, so they refer to the dwarf made
        // last.
        GameObject& body = scene.CreateObject("Dwarf");
        body.setPosition({x, -1, 0});
        GameObject& picture = scene.CreateObject("Picture", &body);
        picture.AddComponent<Sprite>();
        auto clips = std::make_shared<ClipLibrary>();
        (*clips)["Walk"] = SpriteClip{"Walk", {"walk0", "walk1"}, 10, true, {}};
        (*clips)["Dig"] = SpriteClip{"Dig", {"dig0", "dig1"}, 10, true, {}};
        animator = &picture.AddComponent<SpriteAnimator>();
        animator->library = clips;
        nugget = &scene.CreateObject("Nugget", &body);
        auto& dwarf = body.AddComponent<DwarfMovement>();
        dwarf.target = digSpot;
        dwarf.train = train;
        dwarf.trainIndex = 0;
        dwarf.nuggetSprite = nugget;
        // Equal bounds make the drawn dig time exact. With digSeconds left at 0 the component's
        // own range stays and the time is random.
        if (digSeconds > 0) dwarf.minMiningSpeed = dwarf.maxMiningSpeed = digSeconds;
        return dwarf;
    }

    float x(const DwarfMovement& dwarf) const { return dwarf.gameObject().position().x; }
    // Adding 0.5 rounds the step count to the nearest whole number, so a quotient such as 37.9999
    // still gives 38 steps instead of 37.
    void run(float seconds, float dt) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) scene.Step(dt);
    }
    // An empty string stands for no clip, so EXPECT_STREQ reports a readable mismatch instead of
    // comparing with null.
    const char* clip() const { return animator->currentClip() ? animator->currentClip()->name.c_str() : ""; }

    MemorySaveStore store;
    ChannelRecorder<MinecartTrain::onReceive> deliveries;  // the slot and the value
    // Declared after the store and the recorder, so it is destroyed before them and its components
    // never outlive either.
    Scene scene;
    MinecartTrain* train = nullptr;
    GameObject* digSpot = nullptr;
    GameObject* nugget = nullptr;
    SpriteAnimator* animator = nullptr;
};

// Boost and tap multiply each other, while stacks add up within the tap: 2 units per second x (1 +
// 1) x (1 + 0.5 x 2) = 8.
TEST_F(DwarfMovementTest, WalksToTheMineAtEmptySpeedTimesBoostAndTap) {
    struct Case {
        const char* name;
        float boostPower;
        float tapPower, tapStacks;
        float expectedX;
    };
    const Case cases[] = {
        {"no boost", 0, 0, 0, 2},
        {"special boost of power 1", 1, 0, 0, 4},
        {"tap of power 0.5 with 2 stacks", 0, 0.5f, 2, 4},
        {"both", 1, 0.5f, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Far enough that the fastest case, 8 units in the second, is still walking when it is
        // measured.
        digSpot->setPosition({100, -1, 0});
        DwarfMovement& dwarf = makeDwarf(0);
        // A step of no length gives the new dwarf its first frame without using up any of the
        // measured second.
        scene.Step(0);
        if (c.boostPower > 0) boost(c.boostPower, 0, 100);
        if (c.tapStacks > 0) tap(c.tapPower, static_cast<int>(c.tapStacks), 100);
        run(1, 0.25f);
        EXPECT_FLOAT_EQ(x(dwarf), c.expectedX);
        EXPECT_STREQ(clip(), "Walk");
        // The channels are shared, so a dwarf left over from this case would also hear the next
        // one's boost.
        scene.Destroy(dwarf.gameObject());
        scene.Step(0);
    }
}

// The dwarf starts on the dig spot at x = 4 and digs for 1 second. Loaded, it covers 1 unit per
// second, half its empty speed, so it needs 4 seconds to x = 0. Arriving and delivering take a
// frame each: first it turns Idle with the load still in hand, then the gold enters slot 0 and it
// sets off again.
TEST_F(DwarfMovementTest, DigsThenCarriesTheNuggetsBackAtLoadedSpeedAndDeliversThemAll) {
    DwarfMovement& dwarf = makeDwarf(4, 1);
    dwarf.nuggetCapacity = 3;
    scene.Step(0);
    EXPECT_EQ(dwarf.state(), DwarfState::Mining);
    EXPECT_FALSE(nugget->activeSelf());
    run(1, 0.25f);
    EXPECT_EQ(dwarf.carried(), 3);
    EXPECT_TRUE(nugget->activeSelf());
    run(1, 0.25f);
    EXPECT_FLOAT_EQ(x(dwarf), 3);
    EXPECT_TRUE(dwarf.gameObject().GetComponentInChildren<Sprite>()->flipX);

    run(3, 0.25f);
    EXPECT_FLOAT_EQ(x(dwarf), 0);
    scene.Step(0.25f);
    EXPECT_EQ(dwarf.state(), DwarfState::Idle);
    EXPECT_FLOAT_EQ(x(dwarf), 0) << "the dwarf stands while it arrives";
    scene.Step(0.25f);
    EXPECT_EQ(train->slots(), (std::vector<int>{3}));
    EXPECT_EQ(dwarf.carried(), 0);
    EXPECT_FALSE(nugget->activeSelf());
    EXPECT_EQ(dwarf.state(), DwarfState::Moving);
}

// The dig is timed from outside and compared with the drawn value. The tolerance is one step of
// 0.01 plus rounding, and the limit of 10 seconds ends the loop if no dig ever finishes.
TEST_F(DwarfMovementTest, ADigLastsTheDrawnTimeBetweenTwoAndFourSeconds) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Random::seed(seed);
        DwarfMovement& dwarf = makeDwarf(4);
        scene.Step(0);
        float drawn = dwarf.miningSpeed();
        EXPECT_GE(drawn, 2);
        EXPECT_LE(drawn, 4);
        float dug = 0;
        while (dwarf.carried() == 0 && dug < 10) {
            scene.Step(0.01f);
            dug += 0.01f;
        }
        EXPECT_NEAR(dug, drawn, 0.011f);
        scene.Destroy(dwarf.gameObject());
        scene.Step(0);
    }
}

// The boost comes after the dig has begun, so it must act on a dig in progress: 1 second of work
// is done in 0.5, and the yield is 4 x (1 + 1) = 8. Together the two runs last the boost's 10
// seconds, after which both factors are back at 1.
TEST_F(DwarfMovementTest, ABoostDoublesTheDigAndItsYieldForItsSeconds) {
    DwarfMovement& dwarf = makeDwarf(4, 1);
    dwarf.nuggetCapacity = 4;
    scene.Step(0);
    boost(1, 1, 10);
    run(0.5f, 0.25f);
    EXPECT_EQ(dwarf.carried(), 8);
    run(9.5f, 0.25f);
    EXPECT_EQ(dwarf.boostPower(), 1);
    EXPECT_EQ(dwarf.nuggetPower(), 1);
}

// The first boost ends at second 5, the ad's at second 7. At second 3 the boost factor is 1 + 1 +
// 1 = 3; the IdleReward ad adds nothing, or it would be 4. At 5.5 only the ad's share is left, and
// at 7.5 none.
TEST_F(DwarfMovementTest, OverlappingBoostsEachTakeBackWhatTheyAdded) {
    DwarfMovement& dwarf = makeDwarf(0);
    scene.Step(0);
    boost(1, 1, 5);
    run(2, 0.5f);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 1.0f, 0, 5);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::IdleReward, 1.0f, 1, 5);
    run(1, 0.5f);
    EXPECT_EQ(dwarf.boostPower(), 3);
    EXPECT_EQ(dwarf.nuggetPower(), 2);
    run(2.5f, 0.5f);
    EXPECT_EQ(dwarf.boostPower(), 2);
    EXPECT_EQ(dwarf.nuggetPower(), 1);
    run(2, 0.5f);
    EXPECT_EQ(dwarf.boostPower(), 1);
}

// Running 130 seconds after the return passes both original end times. A timer that survived the
// deactivation would subtract its share a second time and pull a factor below 1.
TEST_F(DwarfMovementTest, ADwarfDeactivatedMidBoostTakesItsBoostBack) {
    DwarfMovement& dwarf = makeDwarf(0);
    scene.Step(0);
    boost(1, 2, 60);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 2.0f, 0, 120);
    scene.Step(1);
    dwarf.gameObject().SetActive(false);
    EXPECT_EQ(dwarf.boostPower(), 1);
    EXPECT_EQ(dwarf.nuggetPower(), 1);
    dwarf.gameObject().SetActive(true);
    run(130, 1);
    EXPECT_EQ(dwarf.boostPower(), 1);
    EXPECT_EQ(dwarf.nuggetPower(), 1);
}

// Taps replace where boosts add: the second gives 1 + 0.5 x 3 = 2.5, not 3.5. It starts at second
// 2 and so ends at 7; the check at 6.5 lies beyond second 5, where the first would have ended.
TEST_F(DwarfMovementTest, ANewTapReplacesTheOneInForce) {
    DwarfMovement& dwarf = makeDwarf(0);
    scene.Step(0);
    tap(0.5f, 2, 5);
    EXPECT_EQ(dwarf.tapPower(), 2);
    run(2, 0.5f);
    tap(0.5f, 3, 5);
    EXPECT_EQ(dwarf.tapPower(), 2.5f);
    run(4.5f, 0.5f);
    EXPECT_EQ(dwarf.tapPower(), 2.5f) << "the first tap's end no longer counts";
    scene.Step(0.5f);
    EXPECT_EQ(dwarf.tapPower(), 1);
}

// 3 x 1.5 = 4.5 gives 4 and 5 x 1.5 = 7.5 gives 8. The last two cases, 4.2 and 4.8, show that
// other fractions go to the nearest number.
TEST_F(DwarfMovementTest, DigYieldRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        int capacity;
        float power;
        int nuggets;
    };
    for (Case c : {Case{3, 1.5f, 4}, Case{5, 1.5f, 8}, Case{1, 2.5f, 2}, Case{1, 3.5f, 4}, Case{4, 2, 8},
                   Case{3, 1.4f, 4}, Case{3, 1.6f, 5}}) {
        SCOPED_TRACE(c.capacity * c.power);
        EXPECT_EQ(DwarfMovement::digYield(c.capacity, c.power), c.nuggets);
    }
}

// Walking would cover only about 0.2 units in this step, so standing exactly at 4 shows that the
// dwarf was placed there.
TEST_F(DwarfMovementTest, ADwarfRightOfItsDigSpotSnapsOntoItAndDigs) {
    DwarfMovement& dwarf = makeDwarf(6);
    scene.Step(0.1f);
    EXPECT_EQ(x(dwarf), 4);
    EXPECT_EQ(dwarf.state(), DwarfState::Mining);
    EXPECT_STREQ(clip(), "Dig");
}

// A load delivered twice or merged with the next would show as a value other than 2. The minimum
// of three deliveries keeps the loop from passing on an empty list.
TEST_F(DwarfMovementTest, EveryDeliveryIsTheYieldOfExactlyOneDig) {
    DwarfMovement& dwarf = makeDwarf(0);
    dwarf.nuggetCapacity = 2;
    run(60, 0.05f);
    ASSERT_GE(deliveries.calls.size(), 3u);
    for (auto [slot, value] : deliveries.calls) EXPECT_EQ(value, 2);
}

TEST_F(DwarfMovementTest, StopsHearingBoostsWhenDisabled) {
    DwarfMovement& dwarf = makeDwarf(0);
    scene.Step(0);
    dwarf.setEnabled(false);
    boost(1, 1, 5);
    tap(0.5f, 2, 5);
    EXPECT_EQ(dwarf.boostPower(), 1);
    EXPECT_EQ(dwarf.tapPower(), 1);
}

// Nobody watches a headless dwarf: it rests through its walks and digs and catches up afterwards. What
// it does must be what a watched one does, frame for frame, also when a boost, a tap, being put away or
// a frame of another length comes in the middle of a rest.
TEST(DwarfMovementRestTest, AHeadlessDwarfGoesThroughTheSameFramesAsAWatchedOne) {
    // Position is left out of the frame record because a resting dwarf settles its walk later; it
    // is compared once, at the end.
    struct Frame {
        DwarfState state;
        int carried;
        bool operator==(const Frame&) const = default;
    };
    struct Run {
        std::vector<Frame> frames;
        std::vector<std::tuple<int, int>> delivered;
        float lastX = 0;
    };
    // The presenting flag belongs to the whole application, so it is set before the scene is built
    // and put back to true for the tests that follow. The fixed seed gives both runs the same dig
    // times.
    auto play = [](bool presenting) {
        Application::current().presenting = presenting;
        Random::seed(5);
        Run run;
        // Declared outside the inner block so that it still hears deliveries made while the scene
        // winds up.
        ChannelRecorder<MinecartTrain::onReceive> deliveries;
        {
            Scene scene;
            auto& train = scene.CreateObject("Train").AddComponent<MinecartTrain>();
            train.speed = 1e6f;
            GameObject& spot = scene.CreateObject("DigSpot");
            spot.setPosition({3, -1, 0});
            GameObject& body = scene.CreateObject("Dwarf");
            body.setPosition({0, -1, 0});
            auto& dwarf = body.AddComponent<DwarfMovement>();
            dwarf.target = &spot;
            dwarf.train = &train;
            dwarf.trainIndex = 0;
            dwarf.mineTrain = 0.5f;
            dwarf.nuggetSprite = &scene.CreateObject("Nugget", &body);
            for (int frame = 0; frame < 3000; ++frame) {
                if (frame == 40) boost(1, 1, 3);    // on the way to the mine
                if (frame == 260) tap(0.5f, 2, 2);  // while it digs
                if (frame == 700) body.SetActive(false);
                if (frame == 760) body.SetActive(true);
                if (frame == 1200) boost(0.5f, 0, 1);  // on the way back
                scene.Step(frame >= 1500 && frame < 1600 ? 1.0f / 30 : 1.0f / 60);
                run.frames.push_back({dwarf.state(), dwarf.carried()});
            }
            body.SetActive(false);  // settles what a resting dwarf still owes
            run.lastX = body.position().x;
        }
        Application::current().presenting = true;
        run.delivered = deliveries.calls;
        return run;
    };
    const Run headless = play(false), watched = play(true);
    EXPECT_GE(watched.delivered.size(), 3u);
    EXPECT_EQ(headless.delivered, watched.delivered);
    // Compared exactly, without a tolerance: catching up must give the same float as walking frame
    // by frame.
    EXPECT_EQ(headless.lastX, watched.lastX);
    ASSERT_EQ(headless.frames.size(), watched.frames.size());
    // ASSERT stops at the first frame that differs, since the later ones would mostly repeat the
    // same error.
    for (std::size_t i = 0; i < headless.frames.size(); ++i)
        ASSERT_TRUE(headless.frames[i] == watched.frames[i]) << "frame " << i;
}

}  // namespace
}  // namespace gf

/*
 * Drives a single train with whole and partial cycles and with touch strokes, and checks its
 * slots, its deposits and the height of its body. Gold enters a slot, the front slot is handed
 * over at the end of a cycle, and the rest move up by one. A log subscribed to the train's
 * channels records what was announced. Game time moves only through the scene's steps and the wall
 * clock only through strokes, so a stroke leaves the cycle where it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "mining/MinecartTrain.h"

namespace gf {
namespace {

// OnDeposit reads the train while the deposit is being announced, so the train pointer must be set
// before a cycle ends.
struct TrainLog {
    MinecartTrain* train = nullptr;
    std::vector<int> deposits;
    std::vector<std::vector<int>> slotsSeenOnDeposit;
    std::vector<std::pair<int, int>> receipts;
    int swipes = 0;

    void OnDeposit(int amount) {
        deposits.push_back(amount);
        slotsSeenOnDeposit.push_back(train->slots());
    }
    void OnReceive(int index, int value) { receipts.emplace_back(index, value); }
    void OnSwipe() { ++swipes; }
};

// The train stands at (0, 2) with a 2 x 8 touch area; the main camera sits at the origin, so screen
// (270, 480) is world (0, 0), one pixel is 1/64 unit, and the area spans screen x 206..334, y 352..864.
class MinecartTrainTest : public ::testing::Test {
  protected:
    // The listeners are in place before the train exists, and the closing step of no length starts
    // it without advancing its cycle.
    void SetUp() override {
        SD::setStore(&store);
        WallClock::override([this] { return now; });
        heard.listen<&TrainLog::OnDeposit>(MinecartTrain::onDeposit, &log);
        heard.listen<&TrainLog::OnReceive>(MinecartTrain::onReceive, &log);
        heard.listen<&TrainLog::OnSwipe>(MinecartTrain::onSwipe, &log);

        scene.CreateObject("Camera").AddComponent<Camera>();
        gold = Template::make("Gold", [](GameObject&) {});
        GameObject& body = scene.CreateObject("Train");
        body.setPosition({0, 2, 0});
        body.AddComponent<BoxCollider>().size = {2, 8, 0};
        train = &body.AddComponent<MinecartTrain>();
        train->goldPrefab = gold;
        log.train = train;
        scene.Step(0);
    }
    void TearDown() override {
        WallClock::override({});
        SD::setStore(nullptr);
    }

    // Each touch phase gets a frame of its own, or the second would replace the first before the
    // train saw it. The stroke lasts 300 ms of wall time.
    void stroke(Vec2 from, Vec2 to) {
        Input::setTouch(TouchPhase::Began, from);
        scene.Step(0);
        now += 300 * WallClock::ticksPerMillisecond;
        Input::setTouch(TouchPhase::Ended, to);
        scene.Step(0);
    }

    // The train's body here holds nothing but the piles it loads.
    const std::vector<GameObject*>& piles() const { return train->gameObject().children(); }

    // Members are destroyed in reverse order: the scene goes first, and the subscriptions go
    // before the log they point to.
    MemorySaveStore store;
    std::int64_t now = 630'000'000'000'000'000;
    TrainLog log;
    Subscriptions heard;
    TemplateRef gold;
    Scene scene;
    MinecartTrain* train = nullptr;
};

// Slot 5 lies five cart pitches below the body: 5 x 0.5625 = 2.8125. Gold added to a filled slot
// is summed, 10 + 4 = 14, yet shows a further pile, hence three piles in two slots.
TEST_F(MinecartTrainTest, AddGoldAtGrowsTheListAndShowsAPileInThatCart) {
    EXPECT_TRUE(train->AddGoldAt(5, 10));
    EXPECT_EQ(train->slots(), (std::vector<int>{0, 0, 0, 0, 0, 10}));
    EXPECT_EQ(log.receipts, (std::vector<std::pair<int, int>>{{5, 10}}));
    ASSERT_EQ(piles().size(), 1u);
    EXPECT_FLOAT_EQ(piles()[0]->localPosition().y, -2.8125f);

    train->AddGoldAt(5, 4);
    train->AddGoldAt(2, 1);
    EXPECT_EQ(train->slots(), (std::vector<int>{0, 0, 1, 0, 0, 14}));
    EXPECT_EQ(piles().size(), 3u);
}

// Refusal must leave no trace: no slot, no announcement and no pile.
TEST_F(MinecartTrainTest, ANegativeSlotIsRefused) {
    EXPECT_FALSE(train->AddGoldAt(-1, 10));
    EXPECT_TRUE(train->slots().empty());
    EXPECT_TRUE(log.receipts.empty());
    EXPECT_TRUE(piles().empty());
}

// The deposit is announced even when there is nothing to hand over, so listeners can count cycles
// by it.
TEST_F(MinecartTrainTest, AnEmptyCycleDepositsZeroAndRemovesNothing) {
    scene.Step(1);
    EXPECT_EQ(log.deposits, (std::vector<int>{0}));
    EXPECT_TRUE(train->slots().empty());
}

// For k = 4 the five cycles deposit 0, 0, 0, 0, 7. The list is empty afterwards, so the next k
// starts from a clean train.
TEST_F(MinecartTrainTest, GoldInSlotKReachesTheForgeAtTheCycleEndKPlusOne) {
    for (int k : {0, 1, 4}) {
        SCOPED_TRACE(k);
        log.deposits.clear();
        train->AddGoldAt(k, 7);
        for (int cycle = 0; cycle <= k; ++cycle) scene.Step(1);
        std::vector<int> expected(k + 1, 0);
        expected[k] = 7;
        EXPECT_EQ(log.deposits, expected);
        EXPECT_TRUE(train->slots().empty());
    }
}

// The announcement comes before the front slot is removed; listeners that read the slots rely on
// this order.
TEST_F(MinecartTrainTest, DepositListenersStillSeeTheFrontSlot) {
    train->AddGoldAt(0, 3);
    train->AddGoldAt(1, 5);
    scene.Step(1);
    ASSERT_EQ(log.slotsSeenOnDeposit.size(), 1u);
    EXPECT_EQ(log.slotsSeenOnDeposit[0], (std::vector<int>{3, 5}));
    EXPECT_EQ(train->slots(), (std::vector<int>{5}));
}

// A cycle lasts 1 second, so 2.5 seconds leave 1.5 after one deposit. The next frame finds a full
// cycle still waiting and deposits again although no time passes.
TEST_F(MinecartTrainTest, ALongFrameDepositsOnceAndCarriesTheRest) {
    train->AddGoldAt(0, 3);
    train->AddGoldAt(1, 5);
    scene.Step(2.5f);
    EXPECT_EQ(log.deposits, (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(train->cycleTime(), 1.5f);
    scene.Step(0);
    EXPECT_EQ(log.deposits, (std::vector<int>{3, 5}));
    EXPECT_FLOAT_EQ(train->cycleTime(), 0.5f);
}

// Half a cycle lifts the body by half of maxMovement, 0.5625 / 2 = 0.28125, and the end of the
// cycle returns it to its starting height.
TEST_F(MinecartTrainTest, TheBodyRisesThroughTheCycleAndDropsBack) {
    train->maxMovement = MinecartTrain::cartPitch;
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(train->gameObject().position().y, 2 + 0.28125f);
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(train->gameObject().position().y, 2);
    EXPECT_EQ(train->gameObject().position().x, 0);
}

TEST_F(MinecartTrainTest, AnUpwardStrokeOnTheTrainSpeedsTheCycle) {
    stroke({250, 400}, {300, 760});
    EXPECT_EQ(log.swipes, 0) << "360 px is short of a swipe";
    stroke({250, 380}, {300, 830});
    EXPECT_EQ(log.swipes, 1);
    EXPECT_FLOAT_EQ(train->swipe.speedFactor(), 6);
    scene.Step(0.1f);
    EXPECT_FLOAT_EQ(train->cycleTime(), 0.1f * 5.5f);
}

TEST_F(MinecartTrainTest, StrokesTheTrainDoesNotTake) {
    // The first and third strokes are 450 px long, as the accepted one is, so length cannot be
    // what rules them out. The third ends at x = 350, past the area's edge at 334.
    const std::pair<Vec2, Vec2> strokes[] = {
        {{250, 830}, {300, 380}},  // downwards
        {{50, 600}, {500, 600}},   // rightwards, along the belt
        {{280, 380}, {350, 830}},  // ends beside the train
    };
    for (auto [from, to] : strokes) stroke(from, to);
    EXPECT_EQ(log.swipes, 0);
    EXPECT_EQ(train->swipe.speedFactor(), 1);
}

// Ability 2 alone changes nothing; the train looks at entry 1 of the list.
TEST_F(MinecartTrainTest, AutomaticSwipesNeedTheTrainAbility) {
    SD::Save(SD::KEY_ABILITY[2], true);
    train->swipe.RandomSwipe();
    EXPECT_EQ(log.swipes, 0);
    SD::Save(SD::KEY_ABILITY[1], true);
    train->swipe.RandomSwipe();
    EXPECT_EQ(log.swipes, 1);
    EXPECT_FLOAT_EQ(train->swipe.swipeTime(), 3);
}

}  // namespace
}  // namespace gf

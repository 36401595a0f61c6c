#include "ui/ForgeGPS.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "core/Channels.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "ui/RowGoldPerSecond.h"

namespace gf {
namespace {

void deposit(int value) {
    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, value);
}
void ingot(int value, bool blood = false) {
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, value, blood);
}
void receive(int index, int value) {
    ChannelTestAccess::raise(MinecartTrainChannels::onReceive, index, value);
}

// The read-outs write into the first label found on their object or below it.
class RateReadoutTest : public ::testing::Test {
  protected:
    // Returns the read-out before its first step, so that a test can still set trainIndex or
    // updateInterval before calling start(). label points to the label of the latest read-out
    // made.
    template <class Readout>
    Readout& make() {
        GameObject& object = scene.CreateObject("Readout");
        label = &scene.CreateObject("Label", &object).AddComponent<TextLabel>();
        return object.AddComponent<Readout>();
    }
    // Time::reset puts the clock at 0: step 0 starts the read-out, and every step of 5 ends an interval.
    void start() { scene.Step(0); }
    void endInterval() { scene.Step(5); }

    Scene scene;
    TextLabel* label = nullptr;
};

TEST_F(RateReadoutTest, ForgeShowsZeroAtOnceThenEachIntervalsAveragePerSecond) {
    make<ForgeGPS>();
    start();
    EXPECT_EQ(label->text, "IN: 0/S\nOUT: 0/S");

    deposit(100);
    deposit(150);
    ingot(40);
    endInterval();
    EXPECT_EQ(label->text, "IN: 50/S\nOUT: 8/S");

    endInterval();
    EXPECT_EQ(label->text, "IN: 0/S\nOUT: 0/S");
}

TEST_F(RateReadoutTest, ForgeRatesAreRoundedInTheShortFormAndDoNotWrap) {
    make<ForgeGPS>();
    start();
    deposit(1);  // 0.2 per second
    // A blood ingot counts with the worth it carries.
    ingot(50'000'000, true);
    endInterval();
    EXPECT_EQ(label->text, "IN: 0/S\nOUT: 10M/S");

    deposit(std::numeric_limits<int>::max());
    deposit(std::numeric_limits<int>::max());
    endInterval();
    EXPECT_EQ(label->text, "IN: 858.99M/S\nOUT: 0/S");
}

// The train unloads in lumps; the shown rate is the mean of the last intervals, so it moves smoothly.
TEST_F(RateReadoutTest, ForgeShowsTheMeanOfItsLastIntervals) {
    auto& readout = make<ForgeGPS>();
    readout.smoothing = 3;
    start();
    EXPECT_EQ(label->text, "IN: 0/S\nOUT: 0/S");
    const std::pair<int, const char*> steps[] = {
        {300, "IN: 60/S\nOUT: 0/S"},  // one interval so far: its own average
        {0, "IN: 30/S\nOUT: 0/S"},
        {600, "IN: 60/S\nOUT: 0/S"},
        {0, "IN: 40/S\nOUT: 0/S"},  // the first interval has left the mean
    };
    for (const auto& [gold, shown] : steps) {
        deposit(gold);
        endInterval();
        EXPECT_EQ(label->text, shown);
    }
    // Hidden, its mean would go stale: shown again, it starts over from the interval just ended.
    readout.setEnabled(false);
    endInterval();
    readout.setEnabled(true);
    deposit(50);
    endInterval();
    EXPECT_EQ(label->text, "IN: 10/S\nOUT: 0/S");
}

TEST_F(RateReadoutTest, ADisabledForgeReadoutNeitherCountsNorRewritesAndCountsOnceWhenBack) {
    auto& readout = make<ForgeGPS>();
    start();
    deposit(50);
    endInterval();
    EXPECT_EQ(label->text, "IN: 10/S\nOUT: 0/S");

    readout.setEnabled(false);
    deposit(500);
    endInterval();
    EXPECT_EQ(label->text, "IN: 10/S\nOUT: 0/S");

    readout.setEnabled(true);
    deposit(25);
    ingot(5);
    endInterval();
    EXPECT_EQ(label->text, "IN: 5/S\nOUT: 1/S");
}

TEST_F(RateReadoutTest, AfterBeingHiddenAReadoutShowsTheAverageOfTheIntervalJustEnded) {
    auto& readout = make<ForgeGPS>();
    start();
    deposit(50);
    scene.Step(4);
    readout.gameObject().SetActive(false);
    for (int i = 0; i < 8; ++i) scene.Step(1);  // hidden from 4 s to 12 s
    EXPECT_EQ(label->text, "IN: 0/S\nOUT: 0/S");
    readout.gameObject().SetActive(true);
    deposit(25);
    scene.Step(3);  // the interval from 10 s to 15 s ends
    EXPECT_EQ(label->text, "IN: 5/S\nOUT: 0/S");
}

TEST_F(RateReadoutTest, RowCountsOnlyItsOwnCartSlot) {
    auto& readout = make<RowGoldPerSecond>();
    readout.trainIndex = 2;
    start();
    EXPECT_EQ(label->text, "0/S");

    // Each of the three other slots would add 200 to the rate if it were let through; slot 2 alone
    // gives 50 / 5 = 10.
    receive(0, 1000);
    receive(1, 1000);
    receive(3, 1000);
    receive(2, 50);
    endInterval();
    EXPECT_EQ(label->text, "10/S");

    endInterval();
    EXPECT_EQ(label->text, "0/S");
}

TEST_F(RateReadoutTest, RowUsesItsOwnInterval) {
    auto& readout = make<RowGoldPerSecond>();
    readout.updateInterval = 2;
    start();
    // trainIndex keeps its default here, which listens to slot 0. 3000 over 2 seconds is 1500.
    receive(0, 3000);
    scene.Step(2);
    EXPECT_EQ(label->text, "1,500/S");
}

}  // namespace
}  // namespace gf

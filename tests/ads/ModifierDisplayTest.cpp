/*
 * Raises the ad, special and tap channels by hand and reads what the display shows through a
 * GlyphRow built on the same object. Time moves only when a test steps the scene, so the order of
 * raises and steps decides which boosts are in force at each check.
 */
#include "ads/ModifierDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "ui/GlyphRow.h"

namespace gf {
namespace {

class ModifierDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& object = scene.CreateObject("Readout");
        row = std::make_unique<GlyphRow>(object);
        display = &object.AddComponent<ModifierDisplay>();
        scene.Step(0);
    }
    // Steps in halves of a second. The small margin keeps float error from adding a step: 3.5
    // makes seven steps, while 0.7 would round up to two.
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.5f) scene.Step(0.5f);
    }
    static void ad(AdID id, float power, int seconds) {
        ChannelTestAccess::raise(AdManagerChannels::onAdWatched, id, power, 0, seconds);
    }
    static void special(float power, int seconds) {
        ChannelTestAccess::raise(MiningSpecialChannels::onBoost, power, 1, seconds);
    }
    static void tap(float power, int stack, int seconds) {
        ChannelTestAccess::raise(MiningSpecialChannels::onTap, power, stack, seconds);
    }

    Scene scene;
    std::unique_ptr<GlyphRow> row;
    ModifierDisplay* display = nullptr;
};

TEST_F(ModifierDisplayTest, OverlappingBoostsAddUpAndEachTakesBackItsOwn) {
    EXPECT_EQ(row->shown(), "--");
    ad(AdID::IdleReward, 1.0f, 30);  // pays gold, boosts nothing
    EXPECT_EQ(row->shown(), "--");
    special(1.0f, 10);
    seconds(4);
    ad(AdID::TwoMinBoost, 1.0f, 20);
    EXPECT_EQ(row->shown(), "200");
    // Ten seconds in, the special's 100 is gone; the ad, begun at 4 with 20 to run, lasts until
    // 24.
    seconds(6);
    EXPECT_EQ(row->shown(), "100");
    seconds(14);
    EXPECT_EQ(row->shown(), "--");
}

TEST_F(ModifierDisplayTest, ATapBoostReplacesTheLastAndEndsWithItsSeconds) {
    seconds(1);  // idle at first, as the display mostly is
    tap(0.25f, 3, 3);
    EXPECT_EQ(row->shown(), "75");
    tap(0.25f, 4, 4);
    EXPECT_EQ(row->shown(), "100");
    // Past the first tap's 3 seconds but short of the second's 4, so the replaced boost's end must
    // take nothing away.
    seconds(3.5f);
    EXPECT_EQ(row->shown(), "100");
    seconds(0.5f);
    EXPECT_EQ(row->shown(), "--");
}

TEST_F(ModifierDisplayTest, OnlyNothingInForceShowsTheDashes) {
    // Tenths that do not cancel in floats still come back to nothing when the last boost ends.
    for (float power : {0.1f, 0.2f, 0.7f}) special(power, 5);
    EXPECT_EQ(row->shown(), "100");
    seconds(5);
    EXPECT_EQ(row->shown(), "--");
    special(0.00004f, 5);  // a sum above nothing shows as a number, however small
    EXPECT_EQ(row->shown(), "0");
}

TEST_F(ModifierDisplayTest, ABoostRunningWhenTheDisplayIsSwitchedOffComesBackToRest) {
    special(2.0f, 60);
    tap(0.5f, 1, 10);
    EXPECT_EQ(row->shown(), "250");
    display->gameObject().SetActive(false);
    display->gameObject().SetActive(true);
    EXPECT_EQ(row->shown(), "--");
    ad(AdID::TwoMinBoost, 1.0f, 5);  // it hears again, from nothing
    EXPECT_EQ(row->shown(), "100");
    // Covers the ad's 5 seconds and also the full 60 of the special raised before the switch-off.
    seconds(60);
    EXPECT_EQ(row->shown(), "--");
}

}  // namespace
}  // namespace gf

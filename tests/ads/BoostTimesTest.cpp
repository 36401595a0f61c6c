#include "ads/BoostTimes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace gf {
namespace {

class BoostTimesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& object = scene.CreateObject("Readout");
        times = &object.AddComponent<BoostTimes>();
        times->plate = &scene.CreateObject("Plate", &object);
        times->label = &times->plate->AddComponent<TextLabel>();
        scene.Step(0);
    }
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.25f) scene.Step(0.25f);
    }
    std::string shown() const { return times->label->text; }
    bool plateShown() const { return times->plate->activeSelf(); }

    Scene scene;
    BoostTimes* times = nullptr;
};

TEST_F(BoostTimesTest, EachBoostInForceShowsItsOwnTimeLeftAndGoesWhenItEnds) {
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(plateShown());
    seconds(1);  // idle at first, as the read-out mostly is

    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 2.0f, 1, 60);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::IdleReward, 0.0f, 500, 0);  // no boost
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 1.0f, 0, 120);
    ChannelTestAccess::raise(MiningSpecialChannels::onTap, 0.5f, 3, 3);
    EXPECT_EQ(shown(), "SPECIAL 1:00\nAD 2:00\nBELL 3S");
    EXPECT_TRUE(plateShown());

    seconds(0.5f);  // a part-second left counts as a second
    EXPECT_EQ(shown(), "SPECIAL 1:00\nAD 2:00\nBELL 3S");
    seconds(3);
    EXPECT_EQ(shown(), "SPECIAL 57S\nAD 1:57");
    // A second tap replaces the first, as the bell's boost does.
    ChannelTestAccess::raise(MiningSpecialChannels::onTap, 0.5f, 1, 1);
    EXPECT_EQ(shown(), "SPECIAL 57S\nAD 1:57\nBELL 1S");
    seconds(57);
    EXPECT_EQ(shown(), "AD 1:00");
    seconds(60);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(plateShown());
    // Idle again, a lone boost counts down and goes too.
    seconds(1);
    ChannelTestAccess::raise(MiningSpecialChannels::onTap, 0.5f, 1, 2);
    seconds(1);
    EXPECT_EQ(shown(), "BELL 1S");
    seconds(2);
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 1.0f, 1, 2);
    seconds(1);
    EXPECT_EQ(shown(), "SPECIAL 1S");
    seconds(1);
    EXPECT_EQ(shown(), "");
}

// Overlapping boosts of one kind run until the last of them ends, as their powers do.
TEST_F(BoostTimesTest, OverlappingBoostsOfOneKindShowTheLongerAndOffShowsNothing) {
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 10.0f, 0, 3600);
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 2.0f, 1, 60);
    EXPECT_EQ(shown(), "SPECIAL 60:00");
    times->setEnabled(false);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(plateShown());
}

TEST(BoostTimesShown, WholeSecondsLeftCountedUp) {
    const std::pair<float, const char*> cases[] = {
        {0.2f, "1S"}, {59.0f, "59S"}, {59.5f, "1:00"}, {65, "1:05"}, {600, "10:00"}, {1e30f, "5999:59"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BoostTimes::shown(seconds), text) << seconds;
}

}  // namespace
}  // namespace gf

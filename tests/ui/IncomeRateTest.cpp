#include "ui/IncomeRate.h"

#include <gtest/gtest.h>

#include "core/Channels.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"

namespace gf {
namespace {

void beltDeposit(int value) {
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, value);
}

class IncomeRateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::reset();
        GameObject& object = scene.CreateObject("Income");
        label = &object.AddComponent<TextLabel>();
        income = &object.AddComponent<IncomeRate>();
        scene.Step(0);
    }
    void seconds(int n) {
        for (int i = 0; i < n * 10; ++i) scene.Step(0.1f);
    }

    Scene scene;
    TextLabel* label = nullptr;
    IncomeRate* income = nullptr;
};

TEST_F(IncomeRateTest, AveragesTheCofferDepositsOverTheLastHalfMinute) {
    EXPECT_EQ(label->text, "+0.0/S");
    // An ingot of 6 every 5 seconds, as at the start of a game: 1.2 a second once the window is full.
    for (int i = 0; i < 12; ++i) {
        beltDeposit(6);
        seconds(5);
    }
    EXPECT_NEAR(income->rate(), 1.2, 0.05);
    EXPECT_EQ(label->text, "+1.2/S");
    // A rich minute, then nothing: the old deposits leave the window and the rate falls to 0.
    for (int i = 0; i < 30; ++i) {
        beltDeposit(1500);
        seconds(1);
    }
    EXPECT_EQ(label->text, "+1.5K/S");
    beltDeposit(0);
    beltDeposit(-50);
    seconds(31);
    EXPECT_EQ(income->rate(), 0);
}

TEST_F(IncomeRateTest, EarlyOnItAveragesOverTheTimeSinceStartAndOneLongFrameClearsTheWindow) {
    seconds(4);
    beltDeposit(10);
    EXPECT_EQ(income->rate(), 0) << "a second under way is not counted yet";
    seconds(1);
    EXPECT_NEAR(income->rate(), 2.0, 0.05);
    scene.Step(100);
    EXPECT_EQ(income->rate(), 0);
}

}  // namespace
}  // namespace gf

/*
 * Drives the idle reward dialog through the game's static channels and a fake ads service, then
 * checks the label, the button pair and the saved gold. A greeting raised by resume pays the idle
 * gold, WatchAd asks the service to show, and ads.finish plays the service's answer. Each test
 * steps the scene once before it raises anything.
 */
#include "ads/IdleRewardDialogue.h"

#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "ads/FakeAdsService.h"
#include "core/GoldManager.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace gf {
namespace {

// The dialog with the ledger and the ad manager it works with, over a service the test controls.
class IdleRewardDialogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        Scene::Batch batch(scene);
        GameObject& managers = scene.CreateObject("Managers");
        managers.AddComponent<GoldManager>();
        managers.AddComponent<AdManager>();
        dialog = &managers.AddComponent<IdleRewardDialogue>();
        dialog->window = &scene.CreateObject("Window");
        dialog->buttonOn = &scene.CreateObject("On", dialog->window);
        dialog->buttonOff = &scene.CreateObject("Off", dialog->window);
        dialog->labelGold = &scene.CreateObject("Gold", dialog->window).AddComponent<TextLabel>();
    }
    // The store is a member of the fixture, so SD has to let go of it before the fixture is
    // destroyed.
    void TearDown() override { SD::setStore(nullptr); }

    void resume(int gold) { ChannelTestAccess::raise(IdleManagerChannels::onResume, 7.5f, gold); }
    int balance() const { return SD::Load(SD::KEY_GOLD, 0); }
    // Both objects are read, so a pair that is both on or both off counts as not usable.
    bool usable() const { return dialog->buttonOn->activeSelf() && !dialog->buttonOff->activeSelf(); }

    // Members die in reverse order: the scene and its components go first, while the ads service
    // and the store still exist.
    MemorySaveStore store;
    FakeAdsService ads;
    Scene scene;
    IdleRewardDialogue* dialog = nullptr;
};

TEST_F(IdleRewardDialogueTest, ShowsTheRewardAndWatchingTheAdPaysItOnceMore) {
    scene.Step(0);
    EXPECT_FALSE(dialog->window->activeSelf());
    ads.ready = {"IdleReward"};
    resume(1500);
    EXPECT_TRUE(dialog->window->activeSelf());
    EXPECT_EQ(dialog->labelGold->text, "$1.5K");
    EXPECT_EQ(balance(), 1500);
    EXPECT_TRUE(usable());

    dialog->WatchAd();
    EXPECT_FALSE(usable());
    ASSERT_EQ(ads.shown, (std::vector<std::string>{"IdleReward"}));
    // The finished ad pays the greeting's 1500 a second time, so label and ledger both reach 1500
    // + 1500 = 3000.
    ads.finish("IdleReward", AdShowResult::Finished);
    EXPECT_EQ(dialog->labelGold->text, "$3K");
    EXPECT_EQ(balance(), 3000);
    // One offer per greeting: the button stays grey although the ad is ready again.
    for (int i = 0; i < 12; ++i) scene.Step(1);
    EXPECT_FALSE(usable());
    EXPECT_TRUE(dialog->window->activeSelf());
}

TEST_F(IdleRewardDialogueTest, AFailedOrSkippedAdPaysNothingMore) {
    scene.Step(0);
    ads.ready = {"IdleReward"};
    for (AdShowResult result : {AdShowResult::Failed, AdShowResult::Skipped}) {
        resume(40);
        dialog->WatchAd();
        ads.finish("IdleReward", result);
        EXPECT_EQ(dialog->labelGold->text, "$40");
    }
    // Only the two greetings paid: 40 + 40 = 80.
    EXPECT_EQ(balance(), 80);
}

TEST_F(IdleRewardDialogueTest, TheButtonFollowsTheAdWithinFiveSecondsAndOtherAdsLeaveTheLabel) {
    scene.Step(0);
    resume(0);
    EXPECT_EQ(dialog->labelGold->text, "$0");
    EXPECT_FALSE(usable());
    dialog->WatchAd();  // not ready: nothing shows, and the dialog offers nothing more
    EXPECT_TRUE(ads.shown.empty());
    resume(20);  // greeted again: the offer comes back with the ad
    // The ad becomes ready after the greeting, so the dialog has to notice it by looking again:
    // still off after four seconds, on at the fifth.
    ads.ready = {"IdleReward"};
    for (int i = 0; i < 4; ++i) scene.Step(1);
    EXPECT_FALSE(usable());
    scene.Step(1);
    EXPECT_TRUE(usable());
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 1.0f, 0, 120);
    EXPECT_EQ(dialog->labelGold->text, "$20");
    dialog->Hide();
    EXPECT_FALSE(dialog->window->activeSelf());
}

}  // namespace
}  // namespace gf

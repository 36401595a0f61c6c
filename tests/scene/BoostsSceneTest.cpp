/*
 * Plays the built mining scene through its buttons and checks what the boosts, the ads and the
 * greeting after time away pay or change. Simulated ads are installed before the scene loads, and
 * Payouts listens from the fixture's construction on, so it also hears what is announced while the
 * scene starts. The tests then step time to just before and just after a limit and read the
 * controls, the shared second counters and the dwarves' powers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdManager.h"
#include "ads/IdleRewardDialogue.h"
#include "app/HeadlessRun.h"
#include "core/ChannelRecorder.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "forge/MiningSpecial.h"
#include "mining/DwarfMovement.h"
#include "platform/SimulatedAdsService.h"
#include "scene/MiningScene.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

// The listeners hold this object's address, so it must not be copied or moved while it listens.
struct Payouts {
    int idle = 0;  // gold announced for time away, the ad's second payment included
    std::vector<AdID> watched;
    Subscriptions heard;
    Payouts() {
        heard.listen<&Payouts::OnResume>(IdleManagerChannels::onResume, this);
        heard.listen<&Payouts::OnWatched>(AdManagerChannels::onAdWatched, this);
    }
    void OnResume(float, int gold) { idle += gold; }
    void OnWatched(AdID id, float, int inventory, int) {
        watched.push_back(id);
        // The inventory counts as gold only for the idle reward; for other ads it stays out of the
        // sum.
        if (id == AdID::IdleReward) idle += inventory;
    }
};

// The built scene with the desktop's simulated ads, on a headless clock, played through its controls.
class BoostsSceneTest : public SceneTest {
  protected:
    BoostsSceneTest() : SceneTest(5) {}

    void SetUp() override {
        SceneTest::SetUp();
        AdsService::install(&ads);
    }

    void load(std::optional<double> awayMinutes = {}) {
        // The clock comes first, so that the scene already starts with it and with the time away.
        useHeadlessClock(639'000'000'000'000'000, awayMinutes);
        SceneManager::LoadNow(miningSceneName);
    }
    bool cardShown() const { return ads.card() != nullptr; }
    bool boostLit() { return controls->boosts.boostLit.activeSelf(); }
    std::string readout() {
        std::string shown;
        std::vector<Sprite*> glyphs;
        controls->boosts.boostReadout.GetComponentsInChildren(glyphs);
        // Joins the glyph names in the order the children are found: glyph_1, glyph_0, glyph_0
        // reads as "100". Other sprites and glyph_X are left out.
        for (Sprite* glyph : glyphs)
            if (glyph->spriteName.rfind("glyph_", 0) == 0 && glyph->spriteName != "glyph_X")
                shown += glyph->spriteName.substr(6);
        return shown;
    }

    SimulatedAdsService ads{{"TwoMinBoost", "IdleReward"}};
    Payouts payouts;
};

TEST_F(BoostsSceneTest, TheBoostAdLightsThreeMinutesInAndOnlyAnAdWatchedToTheEndBoosts) {
    load();
    // The light is due at 180 seconds but follows a poll, so the test looks at 179.9 and again at
    // 185.1.
    play(179.9);
    EXPECT_FALSE(boostLit());
    play(5.2);
    ASSERT_TRUE(boostLit());

    tap(controls->boosts.boostButton);
    play(1);
    ASSERT_TRUE(cardShown());
    EXPECT_FALSE(boostLit());
    // Skipping closes the card without onAdWatched, so no boost starts and the readout keeps its
    // dashes.
    tap(ads.card()->skip);
    play(0.1);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(payouts.watched.empty());
    EXPECT_EQ(readout(), "--");

    // The placement reloads and the next poll lights the button again.
    play(8.5);
    ASSERT_TRUE(boostLit());
    tap(controls->boosts.boostButton);
    play(1);
    ASSERT_TRUE(cardShown());
    play(4.5);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(payouts.watched, (std::vector<AdID>{AdID::TwoMinBoost}));
    EXPECT_EQ(AdManager::CurrentSeconds, 120);
    EXPECT_EQ(readout(), "100");
    std::vector<DwarfMovement*> dwarves;
    for (GameObject* root : SceneManager::active()->roots()) root->GetComponentsInChildren(dwarves);
    ASSERT_FALSE(dwarves.empty());
    EXPECT_FLOAT_EQ(dwarves.front()->boostPower(), 2);

    // Half a second more than the 120 on the counter, so the boost has run out and the power falls
    // from 2 back to 1.
    play(120.5);
    EXPECT_EQ(AdManager::CurrentSeconds, 0);
    EXPECT_EQ(readout(), "--");
    EXPECT_FLOAT_EQ(dwarves.front()->boostPower(), 1);
}

TEST_F(BoostsSceneTest, TenMinesAwayForSevenAndAHalfMinutesArePaidOnceAndOnceMoreForTheAd) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    load(7.5);
    play(1.1);
    const IdleDialogControls& greeting = controls->idleDialog;
    GameObject& window = greeting.window;
    ASSERT_TRUE(window.activeSelf());
    EXPECT_EQ(payouts.idle, 55);
    EXPECT_EQ(greeting.dialog.labelGold->text, "$55");

    play(5);  // the idle-reward ad is ready a few seconds in; the dialog's poll finds it
    GameObject& watch = greeting.watchAd;
    ASSERT_TRUE(watch.activeSelf());
    tap(watch);
    play(1);
    ASSERT_TRUE(cardShown());
    // The ad pays the same 55 again, which brings the announced sum to 110.
    play(5);
    EXPECT_EQ(payouts.idle, 110);
    EXPECT_EQ(greeting.dialog.labelGold->text, "$110");
    // At least, not exactly: the mines can earn gold of their own while the scene plays.
    EXPECT_GE(SD::Load(SD::KEY_GOLD, 0), 110);
    EXPECT_FALSE(watch.activeSelf());

    tap(greeting.close);
    EXPECT_FALSE(window.activeSelf());
    play(30);
    EXPECT_EQ(payouts.idle, 110);
}

TEST_F(BoostsSceneTest, ADwarfBoughtFiftyThreeSecondsIntoTheSpecialBoostIsBoostedForTheSevenLeft) {
    SD::Save(SD::KEY_SPECIAL, 600);
    load();
    play(0.5);
    tap(controls->boosts.specialButton);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 60);
    play(53);
    // Raising the purchase directly brings the second dwarf without going through the buy dialog.
    // Of the boost's 60 seconds, 60 - 53 = 7 are left for him.
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    std::vector<DwarfMovement*> dwarves;
    for (GameObject* root : SceneManager::active()->roots()) root->GetComponentsInChildren(dwarves);
    ASSERT_EQ(dwarves.size(), 2u);
    DwarfMovement& newcomer = *dwarves.back();
    EXPECT_FLOAT_EQ(newcomer.boostPower(), 3);
    EXPECT_FLOAT_EQ(newcomer.nuggetPower(), 2);
    // 53 + 6.9 = 59.9 seconds is still inside the boost and 0.2 more is past it. The newcomer must
    // lose both powers when the first dwarf does, not run a full minute of his own.
    play(6.9);
    EXPECT_FLOAT_EQ(newcomer.boostPower(), 3);
    play(0.2);
    EXPECT_FLOAT_EQ(newcomer.boostPower(), 1);
    EXPECT_FLOAT_EQ(newcomer.nuggetPower(), 1);
    EXPECT_FLOAT_EQ(dwarves.front()->boostPower(), 1);
}

TEST_F(BoostsSceneTest, TheDeveloperBoostControlIsThereOnlyInDeveloperMode) {
    // One recorder listens over both loads, so the single call expected at the end belongs to the
    // pass in developer mode.
    ChannelRecorder<MiningSpecialChannels::onBoost> boosts;  // power, inventory, seconds
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        // Set before the load, because the control is made or left null when the scene is built.
        Application::current().isEditor = dev;
        load();
        play(0.5);
        GameObject* control = controls->boosts.developerBoost;
        EXPECT_EQ(control != nullptr, dev);
        if (control) tap(*control);
    }
    // Put back before the assertions, since a failing ASSERT leaves the test at once and would
    // leave the mode on.
    Application::current().isEditor = false;
    ASSERT_EQ(boosts.calls.size(), 1u);
    EXPECT_EQ(std::get<2>(boosts.calls[0]), 3600);
}

}  // namespace
}  // namespace gf

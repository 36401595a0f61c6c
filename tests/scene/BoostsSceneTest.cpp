#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/IdleRewardDialogue.h"
#include "app/HeadlessRun.h"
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

namespace gf {
namespace {

constexpr float frame = 1.0f / 60;

struct Payouts {
    int idle = 0;  // gold announced for time away, the ad's second payment included
    std::vector<AdID> watched;
    void OnResume(float, int gold) { idle += gold; }
    void OnWatched(AdID id, float, int inventory, int) {
        watched.push_back(id);
        if (id == AdID::IdleReward) idle += inventory;
    }
};

// The built scene with the desktop's simulated ads, on a headless clock, played through its controls.
class BoostsSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::seed(5);
        SD::setStore(&store);
        AdsService::install(&ads);
        registerMiningScene([this](const MiningControls& built) { controls.emplace(built); });
        IdleManagerChannels::onResume.Subscribe<&Payouts::OnResume>(&payouts);
        AdManagerChannels::onAdWatched.Subscribe<&Payouts::OnWatched>(&payouts);
    }
    void TearDown() override {
        SceneManager::Unload();
        IdleManagerChannels::onResume.Unsubscribe<&Payouts::OnResume>(&payouts);
        AdManagerChannels::onAdWatched.Unsubscribe<&Payouts::OnWatched>(&payouts);
        AdsService::install(nullptr);
        WallClock::override({});
        SD::setStore(nullptr);
    }

    void load(std::optional<double> awayMinutes = {}) {
        useHeadlessClock(639'000'000'000'000'000, awayMinutes);
        SceneManager::LoadNow(miningSceneName);
    }
    void run(double seconds) {
        const long frames = std::lround(seconds / frame);
        for (long i = 0; i < frames; ++i) SceneManager::Step(frame);
    }
    GameObject& object(const std::string& name) {
        GameObject* found = SceneManager::active()->findObject(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // A player's tap on an interface object: pressed in one frame, released in the next.
    void tap(GameObject& target) {
        const Vec3 at = Camera::forLayer(1)->WorldToScreenPoint(target.position());
        Input::setTouch(TouchPhase::Began, {at.x, at.y});
        SceneManager::Step(frame);
        Input::setTouch(TouchPhase::Ended, {at.x, at.y});
        SceneManager::Step(frame);
    }
    bool cardShown() { return SceneManager::active()->findObject("Ad Card") != nullptr; }
    bool boostLit() { return controls->boosts.boostLit.activeSelf(); }
    std::string readout() {
        std::string shown;
        std::vector<Sprite*> glyphs;
        object("Boost Readout").GetComponentsInChildren(glyphs);
        for (Sprite* glyph : glyphs)
            if (glyph->spriteName.rfind("glyph_", 0) == 0 && glyph->spriteName != "glyph_X")
                shown += glyph->spriteName.substr(6);
        return shown;
    }

    MemorySaveStore store;
    SimulatedAdsService ads{{"TwoMinBoost", "IdleReward"}};
    Payouts payouts;
    std::optional<MiningControls> controls;  // of the latest build
};

TEST_F(BoostsSceneTest, TheBoostAdLightsThreeMinutesInAndOnlyAnAdWatchedToTheEndBoosts) {
    load();
    run(179.9);
    EXPECT_FALSE(boostLit());
    run(5.2);
    ASSERT_TRUE(boostLit());

    tap(controls->boosts.boostButton);
    run(1);
    ASSERT_TRUE(cardShown());
    EXPECT_FALSE(boostLit());
    tap(*object("Ad Card").find("Skip"));
    run(0.1);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(payouts.watched.empty());
    EXPECT_EQ(readout(), "--");

    // The placement reloads and the next poll lights the button again.
    run(8.5);
    ASSERT_TRUE(boostLit());
    tap(controls->boosts.boostButton);
    run(1);
    ASSERT_TRUE(cardShown());
    run(4.5);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(payouts.watched, (std::vector<AdID>{AdID::TwoMinBoost}));
    EXPECT_EQ(AdManager::CurrentSeconds, 120);
    EXPECT_EQ(readout(), "100");
    std::vector<DwarfMovement*> dwarves;
    for (GameObject* root : SceneManager::active()->roots()) root->GetComponentsInChildren(dwarves);
    ASSERT_FALSE(dwarves.empty());
    EXPECT_FLOAT_EQ(dwarves.front()->boostPower(), 2);

    run(120.5);
    EXPECT_EQ(AdManager::CurrentSeconds, 0);
    EXPECT_EQ(readout(), "--");
    EXPECT_FLOAT_EQ(dwarves.front()->boostPower(), 1);
}

TEST_F(BoostsSceneTest, TenMinesAwayForSevenAndAHalfMinutesArePaidOnceAndOnceMoreForTheAd) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    load(7.5);
    run(1.1);
    const IdleDialogControls& greeting = controls->idleDialog;
    GameObject& window = greeting.window;
    ASSERT_TRUE(window.activeSelf());
    EXPECT_EQ(payouts.idle, 55);
    EXPECT_EQ(greeting.dialog.labelGold->text, "$55");

    run(5);  // the idle-reward ad is ready a few seconds in; the dialog's poll finds it
    GameObject& watch = greeting.watchAd;
    ASSERT_TRUE(watch.activeSelf());
    tap(watch);
    run(1);
    ASSERT_TRUE(cardShown());
    run(5);
    EXPECT_EQ(payouts.idle, 110);
    EXPECT_EQ(greeting.dialog.labelGold->text, "$110");
    EXPECT_GE(SD::Load(SD::KEY_GOLD, 0), 110);
    EXPECT_FALSE(watch.activeSelf());

    tap(greeting.close);
    EXPECT_FALSE(window.activeSelf());
    run(30);
    EXPECT_EQ(payouts.idle, 110);
}

TEST_F(BoostsSceneTest, ADwarfBoughtFiftyThreeSecondsIntoTheSpecialBoostIsBoostedForTheSevenLeft) {
    SD::Save(SD::KEY_SPECIAL, 600);
    load();
    run(0.5);
    tap(controls->boosts.specialButton);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 60);
    run(53);
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    std::vector<DwarfMovement*> dwarves;
    for (GameObject* root : SceneManager::active()->roots()) root->GetComponentsInChildren(dwarves);
    ASSERT_EQ(dwarves.size(), 2u);
    DwarfMovement& newcomer = *dwarves.back();
    EXPECT_FLOAT_EQ(newcomer.boostPower(), 3);
    EXPECT_FLOAT_EQ(newcomer.nuggetPower(), 2);
    run(6.9);
    EXPECT_FLOAT_EQ(newcomer.boostPower(), 3);
    run(0.2);
    EXPECT_FLOAT_EQ(newcomer.boostPower(), 1);
    EXPECT_FLOAT_EQ(newcomer.nuggetPower(), 1);
    EXPECT_FLOAT_EQ(dwarves.front()->boostPower(), 1);
}

TEST_F(BoostsSceneTest, TheDeveloperBoostControlIsThereOnlyInDeveloperMode) {
    struct Boosts {
        std::vector<int> seconds;
        void OnBoost(float, int, int s) { seconds.push_back(s); }
    } boosts;
    MiningSpecialChannels::onBoost.Subscribe<&Boosts::OnBoost>(&boosts);
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        Application::current().isEditor = dev;
        load();
        run(0.5);
        GameObject* control = SceneManager::active()->findObject("Developer Boost");
        EXPECT_EQ(control != nullptr, dev);
        if (control) tap(*control);
    }
    Application::current().isEditor = false;
    MiningSpecialChannels::onBoost.Unsubscribe<&Boosts::OnBoost>(&boosts);
    EXPECT_EQ(boosts.seconds, (std::vector<int>{3600}));
}

}  // namespace
}  // namespace gf

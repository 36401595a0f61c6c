/*
 * Drives the ad manager and its boost button through whole ad cycles: the offer after the
 * cool-down, the show, the reported end, and the boost or gold that follows. The fixture wires
 * both components into a scene over an in-memory save and a fake ads service, and recorders
 * collect what the manager raises. Time passes only when a test steps the scene, which moves the
 * wall clock as well. An ad ends only when a test calls finish on the service, so each test
 * decides the order of events.
 */
#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "ads/BoostButton.h"
#include "ads/FakeAdsService.h"
#include "core/ChannelRecorder.h"
#include "core/SD.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

namespace gf {
namespace {

using Watched = std::tuple<AdID, float, int, int>;

constexpr std::int64_t adClockStart = 639'000'000'000'000'000;
constexpr std::int64_t adClockMinute = WallClock::ticksPerMinute;

// The wall clock moves with game time from a fixed start, as in a headless run.
class AdManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        // Game time is read at every call, so stepping the scene is enough to age the saved
        // last-ad time.
        WallClock::override([] {
            return adClockStart + static_cast<std::int64_t>(Time::time() * WallClock::ticksPerSecond);
        });
    }
    void TearDown() override {
        WallClock::override({});
        // The store dies with the fixture, so SD must let go of it here.
        SD::setStore(nullptr);
    }

    AdManager& startManager() {
        {
            Scene::Batch batch(scene);  // as the scene is built: links are set before anything wakes
            build();
        }
        // A step of no length runs the first frame while game time stands still, so the times in
        // the tests count from zero.
        scene.Step(0);
        return *manager;
    }
    void build() {
        GameObject& object = scene.CreateObject("Ads");
        manager = &object.AddComponent<AdManager>();
        GameObject& lit = scene.CreateObject("Lit");
        button = &scene.CreateObject("Button").AddComponent<BoostButton>();
        button->spriteOn = &lit;
    }
    void seconds(double s) {
        // Half seconds add up exactly in binary, so 179.5 gives 359 steps; the small margin keeps
        // a rounding error in s from adding one more.
        for (double t = 0; t < s - 1e-6; t += 0.5) scene.Step(0.5f);
    }
    // Shows the boost ad through the button and lets the service end it.
    void watchBoost(AdShowResult result) {
        // Lights the button by hand, since ShowAd does nothing while it is unlit; a test can thus
        // watch a boost before the cool-down is over. The service must still be ready for the
        // placement, or no show is asked for and the report is ignored.
        button->AdReady(AdID::TwoMinBoost);
        button->ShowAd();
        ads.finish("TwoMinBoost", result);
    }

    MemorySaveStore store;
    // Declared before the scene and so destroyed after it: the service is still installed while
    // the components go down.
    FakeAdsService ads;
    ChannelRecorder<AdManager::onAdWatched> watched;
    ChannelRecorder<AdManager::onAdReady> readies;
    Scene scene;
    AdManager* manager = nullptr;
    BoostButton* button = nullptr;
};

TEST_F(AdManagerTest, AFreshGameOffersTheBoostAdThreeMinutesInAndEveryPollAfter) {
    ads.ready = {"TwoMinBoost"};
    startManager();
    // With no last ad in the save, the cool-down counts from the first start.
    EXPECT_EQ(SD::Load(SD::KEY_LASTAD, std::int64_t{0}), adClockStart);
    ASSERT_EQ(ads.initialised.size(), 1u);
    EXPECT_TRUE(ads.initialised[0].second);
    // One half-second step short of the three minutes.
    seconds(179.5);
    EXPECT_EQ(readies.calls.size(), 0u);
    EXPECT_FALSE(button->lit());
    seconds(5.5);
    EXPECT_EQ(readies.calls.size(), 2u);  // the polls at 3:00 and 3:05
    EXPECT_TRUE(button->lit());
    seconds(10);
    EXPECT_EQ(readies.calls.size(), 4u);
    // Not ready at the service: the poll stays quiet, and a lit button stays lit.
    ads.ready.clear();
    // Long enough for four more polls, none of which may raise anything.
    seconds(20);
    EXPECT_EQ(readies.calls.size(), 4u);
    EXPECT_TRUE(button->lit());
}

TEST_F(AdManagerTest, AWatchedBoostAdBoostsForItsSecondsAndRestartsTheCoolDown) {
    ads.ready = {"TwoMinBoost"};
    startManager();
    seconds(200);
    watchBoost(AdShowResult::Finished);
    // The recorded values are the ad, its power, its gold and its seconds.
    EXPECT_EQ(watched.calls, (std::vector<Watched>{{AdID::TwoMinBoost, 1.0f, 0, 60}}));
    EXPECT_EQ(AdManager::CurrentSeconds, 60);
    EXPECT_FLOAT_EQ(AdManager::CurrentPower, 1.0f);  // the default power is 1, on top of the 1 at rest
    // Watched at 3:20, so the next offer is due at 6:20 at the earliest.
    EXPECT_EQ(SD::Load(SD::KEY_LASTAD, std::int64_t{0}), adClockStart + 200 * WallClock::ticksPerSecond);
    seconds(59);
    EXPECT_EQ(AdManager::CurrentSeconds, 1);
    seconds(1);
    EXPECT_EQ(AdManager::CurrentSeconds, 0);
    EXPECT_FLOAT_EQ(AdManager::CurrentPower, 1);
    const std::size_t before = readies.calls.size();
    // The boost's 60 seconds brought the time to 4:20; this runs to 6:15, and the next ten seconds
    // take in the polls at 6:20 and 6:25.
    seconds(115);
    EXPECT_EQ(readies.calls.size(), before);  // three minutes from the watched ad, at 6:20
    seconds(10);
    EXPECT_GT(readies.calls.size(), before);
}

TEST_F(AdManagerTest, AWatchedIdleRewardAdPaysTheRewardAndLeavesTheCoolDown) {
    ads.ready = {"IdleReward"};
    startManager();
    manager->GoldReward = 500;
    // Asked for right at the start, as this ad does not wait for the boost's cool-down.
    manager->ShowAd(AdID::IdleReward);
    ads.finish("IdleReward", AdShowResult::Finished);
    EXPECT_EQ(watched.calls, (std::vector<Watched>{{AdID::IdleReward, 0.0f, 500, 0}}));
    EXPECT_EQ(SD::Load(SD::KEY_LASTAD, std::int64_t{0}), adClockStart);
    EXPECT_EQ(AdManager::CurrentSeconds, 0);
}

TEST_F(AdManagerTest, OnlyTheEndOfAShowItAskedForPaysAndOnlyOnce) {
    ads.ready = {"TwoMinBoost", "IdleReward"};
    startManager();
    LogCapture log;
    struct Case {
        const char* what;
        bool ask;
        const char* reported;
    };
    // The first name differs from the real placement only in the case of one letter, so matching
    // must be exact. The second is a real placement, but the show asked for was another one.
    for (Case c : {Case{"a placement the game does not know", true, "twoMinBoost"},
                   Case{"a show nobody asked for", false, "IdleReward"}}) {
        SCOPED_TRACE(c.what);
        if (c.ask) manager->ShowAd(AdID::TwoMinBoost);
        ads.finish(c.reported, AdShowResult::Finished);
        EXPECT_TRUE(watched.calls.empty());
    }
    manager->GoldReward = 70;
    manager->ShowAd(AdID::IdleReward);
    ads.finish("IdleReward", AdShowResult::Finished);
    ads.finish("IdleReward", AdShowResult::Finished);  // a repeated report must not pay again
    EXPECT_EQ(watched.calls, (std::vector<Watched>{{AdID::IdleReward, 0.0f, 70, 0}}));
    // One warning each for the misspelt placement, the show nobody asked for and the repeated
    // report.
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.contains("[AdManager] Ignored the end of an ad that was not asked for: twoMinBoost"));
}

TEST_F(AdManagerTest, FailedAndSkippedAdsGrantNothingAndTheButtonComesBack) {
    ads.ready = {"TwoMinBoost"};
    startManager();
    // Just past the first offer at 3:00, with the next poll due at 3:05.
    seconds(181);
    LogCapture log;
    watchBoost(AdShowResult::Skipped);
    watchBoost(AdShowResult::Failed);
    EXPECT_TRUE(watched.calls.empty());
    EXPECT_EQ(AdManager::CurrentSeconds, 0);
    EXPECT_TRUE(log.contains("[AdManager] Ad skipped: TwoMinBoost"));
    EXPECT_TRUE(log.contains("[AdManager] Ad failed (TwoMinBoost) to finish due to error"));
    EXPECT_FALSE(button->lit());
    // Runs to 3:06, past that poll. Had either ending restarted the cool-down, the button would
    // stay dark until after 6:00.
    seconds(5);
    EXPECT_TRUE(button->lit());  // the cool-down did not restart
}

TEST_F(AdManagerTest, TheButtonAsksForOneAdOnlyWhenLitAndReady) {
    startManager();
    button->ShowAd();  // unlit
    EXPECT_TRUE(ads.shown.empty());
    button->AdReady(AdID::IdleReward);  // not its ad
    EXPECT_FALSE(button->lit());
    button->AdReady(AdID::TwoMinBoost);
    button->ShowAd();  // lit, but the service is not ready: nothing shows
    EXPECT_TRUE(ads.shown.empty());
    ads.ready = {"TwoMinBoost"};
    button->AdReady(AdID::TwoMinBoost);
    button->ShowAd();
    // The second press must not ask again, so the service records a single show.
    button->ShowAd();
    EXPECT_EQ(ads.shown, (std::vector<std::string>{"TwoMinBoost"}));
}

TEST_F(AdManagerTest, ASavedLastAdFromAnyTimeNeverBreaksTheCoolDown) {
    struct Case {
        std::int64_t lastAd;
        double offeredAfter;  // seconds; negative: not within the test
    };
    // A clock set back puts the last ad in the future: the offer waits until the clock passes it.
    for (Case c :
         {Case{adClockStart + 10 * adClockMinute, 13 * 60}, Case{std::numeric_limits<std::int64_t>::min(), 5},
          Case{std::numeric_limits<std::int64_t>::max(), -1}}) {
        SCOPED_TRACE(c.lastAd);
        // The wall clock follows game time, so this puts both back to the start for each case.
        Time::reset();
        // Saved before the manager exists, so that it starts from this value.
        SD::Save(SD::KEY_LASTAD, c.lastAd);
        Scene fresh;
        fresh.CreateObject("Ads").AddComponent<AdManager>();
        ads.ready = {"TwoMinBoost"};
        readies.calls.clear();
        double first = -1;
        // Up to 15 minutes in half-second steps, enough for the 13-minute case; it stops at the
        // first offer.
        for (int i = 0; i < 2 * 60 * 15 && first < 0; ++i) {
            fresh.Step(0.5f);
            if (!readies.calls.empty()) first = Time::time();
        }
        if (c.offeredAfter < 0) {
            EXPECT_LT(first, 0);
        } else {
            EXPECT_GE(first, c.offeredAfter);
            // Polls come five seconds apart, so an offer may trail the end of the cool-down by
            // that much.
            EXPECT_LE(first, c.offeredAfter + 5);
        }
    }
}

TEST_F(AdManagerTest, ABoostRunningWhenTheManagerIsSwitchedOffComesBackToRest) {
    ads.ready = {"TwoMinBoost"};
    startManager();
    watchBoost(AdShowResult::Finished);
    seconds(10);
    ASSERT_EQ(AdManager::CurrentSeconds, 50);
    // Switching off must end the boost at once, with 50 of its 60 seconds still to run.
    manager->gameObject().SetActive(false);
    EXPECT_EQ(AdManager::CurrentSeconds, 0);
    EXPECT_FLOAT_EQ(AdManager::CurrentPower, 1);
    // Switched off, it hears no reports either.
    manager->ShowAd(AdID::TwoMinBoost);
    ads.finish("TwoMinBoost", AdShowResult::Finished);
    // The one call is the first boost's; the second report added nothing.
    EXPECT_EQ(watched.calls.size(), 1u);
}

}  // namespace
}  // namespace gf

#include "mining/IdleManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

namespace gf {
namespace {

struct PlayedAway {
    float minutes;
    int mined, adReward;
    bool operator==(const PlayedAway&) const = default;
};

struct ResumeEars {
    std::vector<std::pair<float, int>> resumes;
    std::vector<PlayedAway> played;
    Subscriptions subscriptions;
    ResumeEars() {
        subscriptions.listen<&ResumeEars::OnResume>(IdleManager::onResume, this);
        subscriptions.listen<&ResumeEars::OnPlayedAway>(IdleManager::onPlayedAway, this);
    }
    void OnResume(float pauseLength, int reward) { resumes.emplace_back(pauseLength, reward); }
    void OnPlayedAway(float minutes, int mined, int adReward) {
        played.push_back({minutes, mined, adReward});
    }
};

constexpr std::int64_t start = 639'000'000'000'000'000;
constexpr std::int64_t minute = WallClock::ticksPerMinute;

// The wall clock is the start plus game time plus whatever the test spends away.
class IdleManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        // Reads away at each call, so a test moves the clock simply by assigning it. The function
        // captures the fixture, which is why TearDown has to remove it.
        WallClock::override([this] {
            return start + away + static_cast<std::int64_t>(Time::time() * WallClock::ticksPerSecond);
        });
    }
    void TearDown() override {
        WallClock::override({});
        SD::setStore(nullptr);
    }
    IdleManager& startIn(Scene& scene) {
        auto& idle = scene.CreateObject("Idle").AddComponent<IdleManager>();
        // Lets the manager start and read the stored date without adding any game time to the
        // clock.
        scene.Step(0);
        return idle;
    }
    static void step(Scene& scene, float seconds) {
        // Runs quarter-second frames until the time is covered, so 0.75 takes three and 0.6 is
        // rounded up to three. The small margin keeps a rounding error from adding a frame.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) scene.Step(0.25f);
    }

    MemorySaveStore store;
    ResumeEars ears;
    std::int64_t away = 0;
};

TEST_F(IdleManagerTest, TheStartPaysForTheTimeSinceTheGameWasLeft) {
    struct Case {
        int mines;
        std::int64_t pauseDate;
        std::vector<std::pair<float, int>> paid;
    };
    // The current time minus this value does not fit into 64 bits, so a plain subtraction would
    // overflow.
    const std::int64_t longAgo = std::numeric_limits<std::int64_t>::min();
    const std::int64_t farAhead = std::numeric_limits<std::int64_t>::max();
    // The rewards fit mines * (1 + 0.6 * minutes), with the minutes capped at 15: ten mines for
    // 7.5 minutes give 10 * 5.5 = 55, and one mine for two hours gives 1 * 10 = 10. Less than a
    // full minute, or a date in the future, pays nothing.
    const Case cases[] = {
        {10, start - 15 * minute, {{15.0f, 100}}},
        {10, start - 7 * minute - 30 * WallClock::ticksPerSecond, {{7.5f, 55}}},
        {10, start - minute, {{1.0f, 16}}},
        {10, start - 59 * WallClock::ticksPerSecond, {}},
        {1, start - 120 * minute, {{15.0f, 10}}},
        {10, start + 30 * minute, {}},  // the clock was set back while away
        // Saved times from anywhere in the 64-bit range: a very long time away, or none at all.
        {10, longAgo, {{15.0f, 100}}},
        {10, farAhead, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pauseDate);
        SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(c.mines, true));
        SD::Save(SD::KEY_PAUSEDATE, c.pauseDate);
        ears.resumes.clear();
        // The clock includes game time, so it has to go back for each case. Otherwise the 1.25
        // seconds of each earlier case would add up, and the absence of 59 seconds would pass the
        // minute.
        Time::reset();
        Scene scene;
        startIn(scene);
        step(scene, 0.75f);
        EXPECT_TRUE(ears.resumes.empty()) << "the reward waits a second";
        step(scene, 0.5f);
        EXPECT_EQ(ears.resumes, c.paid);
    }
}

TEST_F(IdleManagerTest, AFreshInstallPaysNothingAndAReturnFromTheBackgroundPays) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    Scene scene;
    IdleManager& idle = startIn(scene);
    step(scene, 2);
    EXPECT_TRUE(ears.resumes.empty());

    idle.OnApplicationPause(true);
    EXPECT_EQ(SD::Load(SD::KEY_PAUSEDATE, std::int64_t{0}), start + 2 * WallClock::ticksPerSecond);
    // No frame runs between pause and return, so the absence is exactly 15 minutes.
    away = 15 * minute;
    idle.OnApplicationPause(false);
    step(scene, 1);
    EXPECT_EQ(ears.resumes, (std::vector<std::pair<float, int>>{{15.0f, 100}}));
}

TEST_F(IdleManagerTest, QuittingOrEndingTheSceneStoresTheTimeSoTheNextStartPaysOnlyTheAbsence) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit);
        // An hour-old date that would pay in the next scene if neither ending replaced it.
        SD::Save(SD::KEY_PAUSEDATE, start - 60 * minute);
        {
            Scene played;
            IdleManager& idle = startIn(played);
            step(played, 120);  // two minutes of play, which are no time away
            if (quit) idle.OnApplicationQuit();
            // Otherwise the scene simply ends, as a reset's reload ends it.
        }
        // Drops the reward the played scene got for that hour, leaving only what the next start
        // pays.
        ears.resumes.clear();
        Scene next;
        startIn(next);
        step(next, 1.25f);
        EXPECT_TRUE(ears.resumes.empty());
    }
}

TEST_F(IdleManagerTest, NoticesBeforeTheStartDoNotHideTheAbsence) {
    // A window may come and go before the first frame; the absence before it must still be paid.
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    SD::Save(SD::KEY_PAUSEDATE, start - 15 * minute);
    Scene scene;
    scene.CreateObject("Idle").AddComponent<IdleManager>();
    // Comes before the first step, so the manager has not yet read the stored date. Saving the
    // current time here would overwrite it and shrink the absence to nothing.
    scene.SendPause(true);
    scene.SendPause(false);
    scene.Step(0);
    step(scene, 1.25f);
    EXPECT_EQ(ears.resumes, (std::vector<std::pair<float, int>>{{15.0f, 100}}));
}

// With the setting on, the start-up absence is asked for as frames before the first one; the ad's
// payment stays the estimate, and what was mined is the balance's growth while it played.
TEST_F(IdleManagerTest, PlayingTimeAwayAsksForTheAbsenceUpToADayAndPaysNothingItself) {
    struct Case {
        std::int64_t pauseDate;
        std::optional<double> playedSeconds;
        std::vector<PlayedAway> played;
    };
    const Case cases[] = {
        {start - 7 * 60 * minute - 12 * minute, 25'920.0, {{432.0f, 500, 100}}},
        {start - 3 * 24 * 60 * minute, 86'400.0, {{1440.0f, 500, 100}}},  // a longer absence plays a day
        {start - minute, 60.0, {{1.0f, 500, 16}}},
        {start - 59 * WallClock::ticksPerSecond, std::nullopt, {}},
        {start + 30 * minute, std::nullopt, {}},  // the clock was set back while away
        {std::numeric_limits<std::int64_t>::max(), std::nullopt, {}},
    };
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    SD::Save(SD::KEY_PLAYAWAY, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pauseDate);
        SD::Save(SD::KEY_PAUSEDATE, c.pauseDate);
        SD::Save(SD::KEY_GOLD, 1000);
        ears.resumes.clear();
        ears.played.clear();
        Time::reset();
        Scene scene;
        scene.CreateObject("Idle").AddComponent<IdleManager>();
        std::optional<Scene::AwayTime> asked = scene.takeAwayTime();
        ASSERT_EQ(asked.has_value(), c.playedSeconds.has_value());
        if (asked) {
            EXPECT_DOUBLE_EQ(asked->seconds, *c.playedSeconds);
            SD::Save(SD::KEY_GOLD, 1500);  // what the played frames mined
            asked->played();
        }
        step(scene, 2);
        EXPECT_FALSE(scene.takeAwayTime()) << "the first frame does not judge the absence again";
        EXPECT_TRUE(ears.resumes.empty());
        EXPECT_EQ(ears.played, c.played);
    }
}

// A window closed while the absence plays stores the leave dated back by what was not played, so the
// next start plays the rest instead of losing it.
TEST_F(IdleManagerTest, TimeAwayLeftUnplayedByAQuitIsAskedForAtTheNextStart) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    SD::Save(SD::KEY_PLAYAWAY, true);
    SD::Save(SD::KEY_PAUSEDATE, start - 7 * 60 * minute);
    {
        Scene scene;
        scene.CreateObject("Idle").AddComponent<IdleManager>();
        std::optional<Scene::AwayTime> asked = scene.takeAwayTime();
        ASSERT_TRUE(asked);
        scene.Step(0);
        asked->cut(3 * 3600.0);
        scene.SendQuit();
    }
    EXPECT_EQ(SD::Load(SD::KEY_PAUSEDATE, std::int64_t{0}), start - 3 * 60 * minute);
    Scene scene;
    scene.CreateObject("Idle").AddComponent<IdleManager>();
    std::optional<Scene::AwayTime> asked = scene.takeAwayTime();
    ASSERT_TRUE(asked);
    EXPECT_DOUBLE_EQ(asked->seconds, 3 * 3600.0);
}

}  // namespace
}  // namespace gf

#include "core/PlayStatistics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/Card.h"
#include "core/Channels.h"
#include "core/GoldManager.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"

namespace gf {
namespace {

constexpr std::int64_t firstStart = 638'700'000'000'000'000;

// The ledger and the statistics on one save, driven through the channels the game's controls raise, so
// every figure is counted from what the ledger really did.
class PlayStatisticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        WallClock::override([this] { return now; });
    }
    void TearDown() override {
        scene.reset();
        WallClock::override({});
        SD::setStore(nullptr);
    }

    // A fresh scene on the same save: what a restart does.
    void startGame() {
        scene = std::make_unique<Scene>();
        GameObject& managers = scene->CreateObject("Managers");
        managers.AddComponent<GoldManager>();
        managers.AddComponent<PlayStatistics>();
        scene->Step(0);
    }
    void play(double seconds, int coinsPerSecond = 0) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            if (coinsPerSecond && i % 10 == 0)
                ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, coinsPerSecond);
            scene->Step(0.1f);
        }
    }

    MemorySaveStore store;
    std::int64_t now = firstStart;
    std::unique_ptr<Scene> scene;
};

TEST_F(PlayStatisticsTest, EveryFigureAfterAShortScriptedRun) {
    SD::Save(SD::KEY_GOLD, 100);
    startGame();
    play(60, 20);  // 1,200 gold in the first minute
    ChannelTestAccess::raise(BuyDorfDialogueChannels::onPurchase, 1, 10, false);         // bought
    ChannelTestAccess::raise(BuyDorfDialogueChannels::onPurchase, 2, 1'000'000, false);  // refused
    ChannelTestAccess::raise(BuyForgeMasterDialogueChannels::onPurchase, 50);
    Card gold{.ID = 3,
              .Name = "Windfall",
              .Description = "",
              .Amount = 1,
              .Type = CardType::Gold,
              .Value = 25,
              .RandomDraw = true};
    ChannelTestAccess::raise(CardManagerChannels::onDraw, gold);
    ChannelTestAccess::raise(IdleManagerChannels::onResume, 600.0f, 40);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::IdleReward, 0.0f, 40, 0);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 1.0f, 1, 120);
    play(10);
    play(30.5, 50);  // a faster half minute: not a whole window, so not a rate yet

    EXPECT_EQ(SD::Load(SD::KEY_STATS_TIMEPLAYED, std::int64_t{0}), 100);
    // Coffer 1,200 + 31 × 50, the card 25, time away 40 and its ad 40; purchases earn nothing.
    EXPECT_EQ(SD::Load(SD::KEY_STATS_GOLDEARNED, std::int64_t{0}), 1'200 + 1'550 + 25 + 40 + 40);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_BESTGPS, 0), 20);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_MINES, 0), 1);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_FORGELEVELS, 0), 1);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_CARDS, 0), 1);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_ADS, 0), 2);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_IDLEGOLD, std::int64_t{0}), 80);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_STARTDATE, std::int64_t{0}), firstStart);

    // A restart a day later goes on counting from the saved figures and keeps the first start.
    now += 86'400 * WallClock::ticksPerSecond;
    startGame();
    play(65, 30);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_TIMEPLAYED, std::int64_t{0}), 165);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_BESTGPS, 0), 30);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_STARTDATE, std::int64_t{0}), firstStart);
}

TEST_F(PlayStatisticsTest, TamperedFiguresStopAtTheirLimitsInsteadOfWrapping) {
    SD::Save(SD::KEY_STATS_GOLDEARNED, INT64_MAX - 5);
    SD::Save(SD::KEY_STATS_MINES, INT32_MAX);
    SD::Save(SD::KEY_STATS_TIMEPLAYED, INT64_MAX);
    startGame();
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 100);
    ChannelTestAccess::raise(BuyDorfDialogueChannels::onPurchase, 1, 10, false);
    play(2);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_GOLDEARNED, std::int64_t{0}), INT64_MAX);
    EXPECT_EQ(SD::Load(SD::KEY_STATS_MINES, 0), INT32_MAX);
    EXPECT_GT(SD::Load(SD::KEY_STATS_TIMEPLAYED, std::int64_t{0}), 0);
}

}  // namespace
}  // namespace gf

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "app/HeadlessRun.h"
#include "core/GameTypes.h"
#include "core/SD.h"
#include "engine/AdsService.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/PugiXmlCodec.h"
#include "platform/SimulatedAdsService.h"
#include "scene/Autoplayer.h"
#include "scene/MiningScene.h"

namespace gf {
namespace {

struct Game {
    std::uint32_t seed;
    double seconds;
    bool ads;
};

// Plays one autoplayed headless game in a world of its own on the calling thread, and tells how it
// ended: the summary (without the wall time) and the next number of its random stream.
std::string play(const Game& game) {
    MemorySaveStore store;
    PugiXmlCodec xml;
    SimulatedAdsService ads({toString(AdID::TwoMinBoost), toString(AdID::IdleReward)});
    World world;
    World::Scope playing(world);
    SD::setStore(&store);
    XmlCodec::install(&xml);
    if (game.ads) AdsService::install(&ads);
    Application::current().presenting = false;
    Random::seed(game.seed);
    useHeadlessClock(638'000'000'000'000'000, std::nullopt);
    std::optional<MiningControls> controls;
    registerMiningScene([&controls](const MiningControls& built) { controls.emplace(built); });
    SceneManager::LoadNow(miningSceneName);
    Autoplayer autoplayer;
    StateSummary summary =
        runHeadless(game.seconds, [&](double seconds) { autoplayer.update(seconds, *controls); });
    summary.wallSeconds = 0;
    // The world goes first: its scene leaves the services before they go.
    return summary.toJson() + " next draw " + std::to_string(Random::value());
}

std::string playOnAThread(const Game& game) {
    std::string ending;
    std::thread([&] { ending = play(game); }).join();
    return ending;
}

TEST(TwoGamesAtOnceTest, EachEndsExactlyAsItDoesAlone) {
    const Game first{7, 900, true};
    const Game second{11, 600, false};
    const std::string firstAlone = playOnAThread(first);
    const std::string secondAlone = playOnAThread(second);
    ASSERT_NE(firstAlone, secondAlone);

    std::string firstTogether;
    std::string secondTogether;
    std::thread one([&] { firstTogether = play(first); });
    std::thread two([&] { secondTogether = play(second); });
    one.join();
    two.join();
    EXPECT_EQ(firstTogether, firstAlone);
    EXPECT_EQ(secondTogether, secondAlone);
}

// The test's own world is untouched by the games played beside it.
TEST(TwoGamesAtOnceTest, AGameOnAnotherThreadLeavesThisWorldAlone) {
    SD::Save(SD::KEY_GOLD, 5);
    const double before = Random::value();
    Random::seed(1);
    playOnAThread({3, 60, true});
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 5);
    EXPECT_EQ(Random::value(), before);
    EXPECT_EQ(SceneManager::active(), nullptr);
}

}  // namespace
}  // namespace gf

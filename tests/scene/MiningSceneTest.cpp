#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "app/StateSummary.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "forge/CofferDeposit.h"
#include "forge/ConveyorBelt.h"
#include "forge/Forge.h"
#include "forge/GoldIngot.h"
#include "forge/MiningSpecial.h"
#include "mining/MinecartTrain.h"
#include "scene/MiningScene.h"
#include "scene/SceneLayout.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

struct TrainWatcher {
    long received = 0;
    std::vector<int> beltDeposits;
    Subscriptions heard;
    TrainWatcher() {
        heard.listen<&TrainWatcher::OnReceive>(MinecartTrain::onReceive, this);
        heard.listen<&TrainWatcher::OnBeltDeposit>(ConveyorBelt::onDeposit, this);
    }
    void OnReceive(int, int value) { received += value; }
    void OnBeltDeposit(int value) { beltDeposits.push_back(value); }
};

class MiningSceneTest : public SceneTest {
  protected:
    MiningSceneTest() : SceneTest(42) {}

    MinecartTrain& train() {
        return controls->train;
    }

    // Adds up the places where gold can be once the train has it: the train's slots, the forge,
    // the belt and the coffer. The sum matches the watcher's total only in a game that starts with
    // none of it and buys nothing, and only if each handover takes from one place and adds to the
    // next within the same step.
    long accountedFor() {
        const auto& slots = train().slots();
        // The 0L makes the sum run in long; a plain 0 would add up in int.
        long onTrain = std::accumulate(slots.begin(), slots.end(), 0L);
        return onTrain + SD::Load(SD::KEY_FORGE, 0) + SD::Load(SD::KEY_CONVEYOR, 0) +
               SD::Load(SD::KEY_GOLD, 0);
    }

    TrainWatcher watcher;
};

TEST_F(MiningSceneTest, ANewGameStartsWithOneWorkingDwarfAndTheNextMineOnOffer) {
    SceneManager::LoadNow(miningSceneName);
    play(0.1);
    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(s.ownedMines, 1);
    EXPECT_EQ(s.dwarves, 1);
    EXPECT_EQ(s.forgeLevel, 1);
    EXPECT_EQ(s.gold, 0);
    EXPECT_TRUE(controls->buyMarkers[1]->activeSelf());
}

TEST_F(MiningSceneTest, EveryNuggetHandedToTheTrainIsAccountedForAtAnyMoment) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(30, true));
    SceneManager::LoadNow(miningSceneName);
    for (double seconds : {7.0, 13.0, 29.0, 61.0, 90.0}) {
        play(seconds);
        EXPECT_EQ(accountedFor(), watcher.received) << "after another " << seconds << " s";
    }
    EXPECT_GT(watcher.received, 0);
    EXPECT_GT(SD::Load(SD::KEY_GOLD, 0), 0);
}

TEST_F(MiningSceneTest, ARestartBringsTheEconomyBackAndTheBeltLoadRidesAgainAsOneIngot) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(12, true));
    SceneManager::LoadNow(miningSceneName);
    int beltTotal = 0;
    // Stop at a moment when ingots are riding, so the restart has a belt load to carry.
    for (int tries = 0; tries < 600 && beltTotal == 0; ++tries) {
        play(0.5);
        beltTotal = SD::Load(SD::KEY_CONVEYOR, 0);
    }
    ASSERT_GT(beltTotal, 0);
    SceneManager::active()->SendQuit();
    StateSummary before = StateSummary::read(*SceneManager::active());

    SceneManager::LoadNow(miningSceneName);
    watcher.beltDeposits.clear();
    StateSummary after = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.forgeGold, before.forgeGold);
    EXPECT_EQ(after.forgeLevel, before.forgeLevel);
    EXPECT_EQ(after.ownedMines, before.ownedMines);
    play(frame);
    EXPECT_EQ(StateSummary::read(*SceneManager::active()).ingots, 1);
    play(5.1);
    ASSERT_FALSE(watcher.beltDeposits.empty());
    EXPECT_EQ(watcher.beltDeposits.front(), beltTotal);
    EXPECT_GE(SD::Load(SD::KEY_GOLD, 0), before.gold + beltTotal);
}

TEST_F(MiningSceneTest, TheWorkingMasterHammersToTheBeatOfItsClipWithAudibleBlows) {
    SD::Save(SD::KEY_FORGE, 1000);
    AudioCapture audio;
    SceneManager::LoadNow(miningSceneName);
    play(4.0);
    const std::vector<std::string>& played = audio.sounds();
    long blows = std::count_if(played.begin(), played.end(),
                               [](const std::string& s) { return s == "ForgePunch1" || s == "ForgePunch2"; });
    // One blow per loop of the six-frame working clip at 8 frames a second.
    EXPECT_GE(blows, 4);
    EXPECT_LE(blows, 6);
    EXPECT_GT(SD::Load(SD::KEY_CONVEYOR, 0), 0) << "the first ingot is on the belt";
}

// Ingots reach three looks from forge level 2 on, and the belt's saved total comes back as one rich
// ingot: whichever bars a value shows, each lies on the belt or rests on two bars under it.
TEST_F(MiningSceneTest, EveryBarOfAnIngotLiesOnTheBeltOrOnTwoBars) {
    SceneManager::LoadNow(miningSceneName);
    ConveyorBelt& belt = controls->belt;
    for (int value : {6, 10, 19, 20, 250}) {
        SCOPED_TRACE(value);
        GameObject& root =
            SceneManager::active()->Instantiate(*belt.ingotPrefab, Vec3{0, 0, 0}, Quat::identity());
        auto* ingot = root.GetComponent<GoldIngot>();
        ingot->Value = value;
        play(frame);
        std::vector<Vec3> bars;
        for (GameObject* bar : {ingot->sprite1.get(), ingot->sprite2.get(), ingot->sprite3.get()})
            if (bar->activeSelf()) bars.push_back(bar->localPosition());
        EXPECT_EQ(bars.size(), value >= 20 ? 3u : value >= 10 ? 2u : 1u);
        for (const Vec3& bar : bars) {
            if (bar.y == 0) continue;
            int under = static_cast<int>(std::count_if(bars.begin(), bars.end(), [&](const Vec3& b) {
                return b.y < bar.y && std::abs(b.x - bar.x) < 0.4f;
            }));
            EXPECT_EQ(under, 2) << "a bar at " << bar.x << ", " << bar.y << " has nothing to rest on";
        }
        SceneManager::active()->Destroy(root);
    }
}

// The gold flying over the surface, each flow in its lane, passes over no label and no other flow.
TEST_F(MiningSceneTest, TheFloatingAmountsOverTheSurfaceKeepClearOfTheLabelsAndOfEachOther) {
    SceneManager::LoadNow(miningSceneName);
    struct Area {
        const char* what;
        float left, right, bottom, top;
        bool overlaps(const Area& o) const {
            return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
        }
    };
    // In world units: a font pixel is an art pixel at scale 1, six to a character with one blank.
    auto textWidth = [](int chars, float scale) {
        return (6.0f * static_cast<float>(chars) - 1) * scale / 16;
    };
    constexpr float textHeight = 7.0f / 16;
    auto lane = [&](const char* what, const GameObject& from, const GameObject& to) {
        const float half = textWidth(5, 1) / 2;  // "+1.5K"
        return Area{what, std::min(from.position().x, to.position().x) - half,
                    std::max(from.position().x, to.position().x) + half, from.position().y,
                    to.position().y + textHeight};
    };
    // The forge's and the coffer's texts are set off by the works both stand on.
    const GameObject& works = *controls->forge.parent();
    const Forge& forge = *works.GetComponent<Forge>();
    const CofferDeposit& coffer = *works.GetComponentInChildren<CofferDeposit>();
    const TextLabel& level = controls->hud.forgeLevel;
    const float levelHalf = textWidth(8, level.pixelScale) / 2;  // "LEVEL 10"
    const Vec3 at = level.gameObject().position();
    const Area areas[] = {
        lane("train gold", *forge.gainStart, *forge.gainEnd),
        lane("ingot cost", *forge.lossStart, *forge.lossEnd),
        lane("coffer gold", *coffer.start, *coffer.end),
        {"master's level", at.x - levelHalf, at.x + levelHalf, at.y, at.y + textHeight * level.pixelScale},
    };
    for (std::size_t i = 0; i < std::size(areas); ++i)
        for (std::size_t j = i + 1; j < std::size(areas); ++j)
            EXPECT_FALSE(areas[i].overlaps(areas[j])) << areas[i].what << " crosses " << areas[j].what;
    // And every lane starts inside the view.
    for (const Area& a : areas) EXPECT_GE(a.left, SceneLayout::worldLeft) << a.what;
}

// The belt is far shorter on screen than a phone-sized swipe: a quick stroke along most of what shows
// of it must count at the widest view and the closest zoom alike.
TEST_F(MiningSceneTest, AQuickStrokeAlongMostOfTheVisibleBeltSpeedsItUpAtAnyZoom) {
    SceneManager::LoadNow(miningSceneName);
    play(frame);
    ConveyorBelt& belt = controls->belt;
    GameObject& beltObject = belt.gameObject();
    Camera& camera = *Camera::main();
    auto* pan = camera.gameObject().GetComponent<PanZoomController>();
    for (float size : {pan->maxSize, pan->minSize}) {
        SCOPED_TRACE(size);
        camera.orthographicSize = size;
        camera.gameObject().setPosition({0, beltObject.position().y, -10});
        play(1.0);  // the last swipe has run out
        ASSERT_FLOAT_EQ(belt.Boost, 1);
        // From the belt's left drum to the coffer, clipped to what the screen shows, 60% of it.
        Vec3 from = camera.WorldToScreenPoint(beltObject.position());
        Vec3 to = camera.WorldToScreenPoint(beltObject.position() + Vec3{5.0f, 0, 0});
        float left = std::max(from.x, 0.0f), right = std::min(to.x, 540.0f);
        float y = camera.WorldToScreenPoint(beltObject.position() + Vec3{0, 0.3f, 0}).y;
        float start = left + (right - left) * 0.2f, end = left + (right - left) * 0.8f;
        Input::setTouch(TouchPhase::Began, {start, y});
        play(frame);
        Input::setTouch(TouchPhase::Moved, {(start + end) / 2, y + 10});
        play(frame);
        Input::setTouch(TouchPhase::Ended, {end, y + 5});
        play(frame);
        EXPECT_GT(belt.Boost, 5);
    }
}

// A headless run leaves out what only shows or sounds; what the game computes must not notice.
TEST_F(MiningSceneTest, AHeadlessRunEndsWithTheSameGameAsOneThatStepsEverythingAWindowShows) {
    struct Outcome {
        int gold, forgeGold, beltTotal, ownedMines, dwarves;
        std::int64_t forgeLevel;
        long received;
        std::vector<int> beltDeposits;
        bool operator==(const Outcome&) const = default;
    };
    auto playShown = [&](bool presenting) {
        MemorySaveStore fresh;
        SD::setStore(&fresh);
        SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(30, true));
        Time::reset();
        Random::seed(42);
        WallClock::override([] { return 639'000'000'000'000'000 + std::llround(Time::time() * 1e7); });
        watcher.received = 0;
        watcher.beltDeposits.clear();
        Application::current().presenting = presenting;
        SceneManager::LoadNow(miningSceneName);
        // A boost and bell taps, so that routines and multipliers are part of the run too.
        play(300);
        MiningSpecial* special = &controls->boosts.special;
        special->HaxBooster();
        for (int tap = 0; tap < 5; ++tap) {
            special->BellTap();
            play(1);
        }
        play(600);
        StateSummary s = StateSummary::read(*SceneManager::active());
        Outcome outcome{s.gold,    s.forgeGold,  s.beltTotal,      s.ownedMines,
                        s.dwarves, s.forgeLevel, watcher.received, watcher.beltDeposits};
        SceneManager::Unload();
        Application::current().presenting = true;
        WallClock::override({});
        SD::setStore(&store);
        return std::pair{outcome, s};
    };
    auto [headless, headlessSummary] = playShown(false);
    auto [shown, shownSummary] = playShown(true);
    EXPECT_GT(headless.gold, 0);
    EXPECT_FALSE(headless.beltDeposits.empty());
    EXPECT_TRUE(headless == shown) << "gold " << headless.gold << " vs " << shown.gold << ", forge "
                                   << headless.forgeGold << " vs " << shown.forgeGold;
    // And the headless run really left the pictures out.
    EXPECT_EQ(headlessSummary.goldPiles + headlessSummary.ingots + headlessSummary.floatingTexts, 0);
    EXPECT_GT(shownSummary.goldPiles, 0);
}

TEST_F(MiningSceneTest, WithEveryMineOwnedTheNumberOfObjectsStopsGrowingOverAnHour) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(100, true));
    SceneManager::LoadNow(miningSceneName);
    StateSummary firstHalfMax, secondHalfMax;
    auto keepMax = [](StateSummary& max, const StateSummary& s) {
        max.goldPiles = std::max(max.goldPiles, s.goldPiles);
        max.ingots = std::max(max.ingots, s.ingots);
        max.floatingTexts = std::max(max.floatingTexts, s.floatingTexts);
        max.soundObjects = std::max(max.soundObjects, s.soundObjects);
    };
    for (int minute = 1; minute <= 60; ++minute) {
        play(60);
        StateSummary s = StateSummary::read(*SceneManager::active());
        EXPECT_EQ(s.dwarves, 100);
        keepMax(minute <= 30 ? firstHalfMax : secondHalfMax, s);
    }
    // Counts wobble with the dwarves' random digs; growth would show as a clear rise.
    EXPECT_LE(secondHalfMax.goldPiles, firstHalfMax.goldPiles * 5 / 4 + 5);
    EXPECT_LE(secondHalfMax.ingots, firstHalfMax.ingots + 2);
    EXPECT_LE(secondHalfMax.floatingTexts, firstHalfMax.floatingTexts + 5);
    EXPECT_LE(secondHalfMax.soundObjects, firstHalfMax.soundObjects + 5);
}

}  // namespace
}  // namespace gf

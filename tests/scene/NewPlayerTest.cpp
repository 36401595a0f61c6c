#include <gtest/gtest.h>

#include "app/StateSummary.h"
#include "core/SD.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "scene/MiningScene.h"

namespace gf {
namespace {

constexpr float frame = 1.0f / 60;

class NewPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::reset();
        Input::reset();
        Random::seed(3);
        SD::setStore(&store);
        registerMiningScene();
        SceneManager::LoadNow(miningSceneName);
    }
    void TearDown() override {
        SceneManager::Unload();
        SD::setStore(nullptr);
        Input::reset();
    }

    void play(double seconds) {
        for (long i = std::lround(seconds / frame); i > 0; --i) SceneManager::Step(frame);
    }
    GameObject& object(const std::string& name) { return *SceneManager::active()->findObject(name); }

    // A tap on an object, through the camera that shows its layer, as the front end would report it.
    void tap(GameObject& target, Vec3 offset = {}) {
        Vec3 screen = Camera::forLayer(target.layer())->WorldToScreenPoint(target.position() + offset);
        Vec2 at{screen.x, screen.y};
        Input::setTouch(TouchPhase::Began, at);
        SceneManager::Step(frame);
        Input::setTouch(TouchPhase::Ended, at);
        SceneManager::Step(frame);
    }

    MemorySaveStore store;
};

TEST_F(NewPlayerTest, EarnsTheFirstGoldThenBuysTheNextMineThroughTheDialog) {
    play(1);
    EXPECT_EQ(StateSummary::read(*SceneManager::active()).dwarves, 1);
    // Nothing to spend yet: the dialog opens, but only with the inactive button.
    GameObject& marker = *object("Mine 1").find("Buy");
    tap(marker, {0, 0.5f, 0});
    GameObject& window = object("Buy Dwarf Window");
    ASSERT_TRUE(window.activeSelf());
    EXPECT_FALSE(window.find("Buy")->activeSelf());
    EXPECT_TRUE(window.find("Cannot Buy")->activeSelf());
    tap(*window.find("Close"));
    EXPECT_FALSE(window.activeSelf());

    int waited = 0;
    while (SD::Load(SD::KEY_GOLD, 0) < 10 && waited++ < 300) play(1);
    ASSERT_GE(SD::Load(SD::KEY_GOLD, 0), 10) << "no gold reached the coffer in five minutes";
    int gold = SD::Load(SD::KEY_GOLD, 0);

    tap(marker, {0, 0.5f, 0});
    ASSERT_TRUE(window.activeSelf());
    ASSERT_TRUE(window.find("Buy")->activeSelf());
    tap(*window.find("Buy"));
    // Still open, now offering the third mine of the row.
    EXPECT_TRUE(window.activeSelf());
    tap(*window.find("Close"));

    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(s.ownedMines, 2);
    EXPECT_EQ(s.dwarves, 2);
    EXPECT_LE(s.gold, gold - 10 + 12);  // a coffer deposit may land during the taps
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_TRUE(object("Mine 2").find("Buy")->activeSelf());
}

}  // namespace
}  // namespace gf

#include <gtest/gtest.h>

#include "app/StateSummary.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

class NewPlayerTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        load();
    }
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

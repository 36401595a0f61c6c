#include <gtest/gtest.h>

#include "app/StateSummary.h"
#include "mining/BuyDorfDialogue.h"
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
    GameObject& marker = *controls->buyMarkers[1];
    tap(marker, {0, 0.5f, 0});
    const BuyDialogControls& dialog = controls->buyDialog;
    GameObject& window = dialog.window;
    ASSERT_TRUE(window.activeSelf());
    EXPECT_FALSE(dialog.buy.activeSelf());
    EXPECT_TRUE(dialog.dialog.buttonOff->activeSelf());
    tap(dialog.close);
    EXPECT_FALSE(window.activeSelf());

    int waited = 0;
    while (SD::Load(SD::KEY_GOLD, 0) < 10 && waited++ < 300) play(1);
    ASSERT_GE(SD::Load(SD::KEY_GOLD, 0), 10) << "no gold reached the coffer in five minutes";
    int gold = SD::Load(SD::KEY_GOLD, 0);

    tap(marker, {0, 0.5f, 0});
    ASSERT_TRUE(window.activeSelf());
    ASSERT_TRUE(dialog.buy.activeSelf());
    tap(dialog.buy);
    // Still open, now offering the third mine of the row.
    EXPECT_TRUE(window.activeSelf());
    tap(dialog.close);

    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(s.ownedMines, 2);
    EXPECT_EQ(s.dwarves, 2);
    EXPECT_LE(s.gold, gold - 10 + 12);  // a coffer deposit may land during the taps
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_TRUE(controls->buyMarkers[2]->activeSelf());
}

}  // namespace
}  // namespace gf

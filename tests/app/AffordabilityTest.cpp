#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/WindowedGameTest.h"
#include "core/SD.h"
#include "engine/Sprite.h"
#include "forge/ForgeOutlook.h"
#include "shop/AbilityItem.h"

namespace gf {
namespace {

class AffordabilityTest : public WindowedGameTest {
  protected:
    void prepare() override { SD::Save(SD::KEY_GOLD, 1000); }

    std::string look(GameObject& button) { return button.GetComponent<Sprite>()->spriteName; }
};

// A player with $1000 in the shop: the $500 draw is lit, the $5K ability flat; a tap on it is answered at
// once and takes nothing; once the gold is there the same button lights up.
TEST_F(AffordabilityTest, ShopButtonsLookAsTheGoldStandsAndATapTooDearIsAnswered) {
    play(0.5);
    click(windowPoint(controls->shop.button));
    ASSERT_TRUE(controls->shop.window.activeSelf());
    GameObject& ability = controls->shop.abilities[0].unlock;
    EXPECT_EQ(look(controls->shop.draw), "buttonOn");
    EXPECT_EQ(look(ability), "buttonOff");

    GameObject& notice = controls->hud.shortNotice;
    EXPECT_FALSE(notice.activeSelf());
    mouse(SDL_MOUSEBUTTONDOWN, windowPoint(ability));
    frame();
    mouse(SDL_MOUSEBUTTONUP, windowPoint(ability));
    frame();
    frame();
    EXPECT_TRUE(notice.activeSelf()) << "the tap is not answered at once";
    EXPECT_EQ(soundsPlaying("NotEnoughGold"), 1);
    shoot("screenshot-9-shop.png");
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 1000);
    EXPECT_FALSE(SD::Load(SD::KEY_ABILITY[0], false));
    play(3);
    EXPECT_FALSE(notice.activeSelf());

    key(SDLK_z);  // the developer's gold
    play(0.1);
    EXPECT_EQ(look(ability), "buttonOn");
    click(windowPoint(ability));
    EXPECT_TRUE(SD::Load(SD::KEY_ABILITY[0], false));
    EXPECT_FALSE(notice.activeSelf());
}

class UpgradeAllTest : public WindowedGameTest {
  protected:
    void prepare() override { SD::Save(SD::KEY_GOLD, 100'000); }
};

// Clicked in the real window: the master's dialog offers the levels the gold covers, and one click buys
// them all.
TEST_F(UpgradeAllTest, OneClickBuysEveryLevelTheGoldCovers) {
    play(0.5);
    click(windowPoint(controls->forgeMaster, {0, 0.75f, 0}));
    GameObject& window = controls->upgradeDialog.window;
    ASSERT_TRUE(window.activeSelf());
    GameObject& all = *controls->forgeMaster.GetComponent<ForgeOutlook>()->buyAll;
    ASSERT_TRUE(all.activeSelf());
    shoot("screenshot-6-forge-upgrade.png");
    click(windowPoint(all));
    EXPECT_FALSE(window.activeSelf());
    EXPECT_GE(SD::Load(SD::KEY_FORGEMASTERLV, 0), 2);
    click(windowPoint(controls->forgeMaster, {0, 0.75f, 0}));
    EXPECT_FALSE(all.activeSelf()) << "the gold left still covers two levels";
}

}  // namespace
}  // namespace gf

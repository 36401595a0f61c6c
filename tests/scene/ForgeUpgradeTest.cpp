#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/ChannelRecorder.h"
#include "core/Channels.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "forge/ForgeMaster.h"
#include "forge/ForgeOutlook.h"
#include "scene/SceneTest.h"
#include "shop/BuyForgeMasterDialogue.h"
#include "util/RT.h"

namespace gf {
namespace {

class ForgeUpgradeTest : public SceneTest {
  protected:
    GameObject& master() { return controls->forgeMaster; }
    void touchMaster() { tap(master(), {0, 0.75f, 0}); }
    const std::string& masterClip() {
        return master().GetComponentInChildren<SpriteAnimator>()->currentClip()->name;
    }
};

// The player finds the level behind the marker, buys it, and the master works at the new rate at once.
TEST_F(ForgeUpgradeTest, ALevelBoughtThroughTheDialogShowsAtOnce) {
    SD::Save(SD::KEY_GOLD, 500);
    SD::Save(SD::KEY_FORGE, 1000);
    load();
    play(0.1);
    GameObject& marker = controls->upgradeMarker;
    EXPECT_TRUE(marker.activeSelf());

    touchMaster();
    const UpgradeDialogControls& dialog = controls->upgradeDialog;
    GameObject& window = dialog.window;
    ASSERT_TRUE(window.activeSelf());
    EXPECT_EQ(dialog.dialog.labelLevel->text, "LEVEL 1");
    ASSERT_TRUE(dialog.buy.activeSelf());
    ChannelRecorder<ForgeMasterChannels::onIngot> ingots;  // the value and whether it was a blood ingot
    tap(dialog.buy);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(SD::Load(SD::KEY_FORGEMASTERLV, 0), 1);
    EXPECT_EQ(controls->hud.forgeLevel.text, "LEVEL 2");
    play(0.1);
    EXPECT_FALSE(marker.activeSelf()) << "100 left does not cover the next 800";

    play(4);
    ASSERT_FALSE(ingots.calls.empty());
    EXPECT_EQ(std::get<0>(ingots.calls.back()), 2);
}

// A level that hammers no richer ingots than the one before would take the player's gold for nothing.
TEST_F(ForgeUpgradeTest, EveryLevelOfTheForgeHammersRicherIngotsUpToItsTop) {
    load();
    play(0.1);
    auto& forge = *master().GetComponent<ForgeMaster>();
    int rate = forge.Rate();
    EXPECT_EQ(rate, 1);
    EXPECT_EQ(forge.LevelUpCost(), 400);
    while (forge.Level() <= forge.maxLevel) {
        forge.OnUpgrade(1);
        ASSERT_GT(forge.Rate(), rate) << "level " << forge.Level();
        rate = forge.Rate();
    }
    EXPECT_EQ(forge.Level(), 391);
    EXPECT_EQ(std::int64_t{forge.LevelUpCost()}, std::int64_t{400} * rate) << "the top price fits the gold";
}

// The dialog says what the next level gives and what holds the mine back, and a second button buys all
// the levels the gold covers, one purchase each, then closes as the first does.
TEST_F(ForgeUpgradeTest, TheDialogShowsTheRatesAndBuysAllTheLevelsTheGoldCovers) {
    load();  // for the master's prices, whatever the scene tunes them to
    const ForgeMaster& prices = *master().GetComponent<ForgeMaster>();
    const int threeLevels = prices.LevelUpCostAt(0) + prices.LevelUpCostAt(1) + prices.LevelUpCostAt(2);
    const std::string rates = RT::ShorthandInt(static_cast<int>(std::nearbyint(prices.GoldPerSecondAt(0)))) +
                              "/S > " +
                              RT::ShorthandInt(static_cast<int>(std::nearbyint(prices.GoldPerSecondAt(1)))) + "/S";
    const int fourth = prices.LevelUpCostAt(3);
    SceneManager::Unload();
    SD::Save(SD::KEY_GOLD, threeLevels + fourth - 1);
    load();
    play(0.1);
    touchMaster();
    const UpgradeDialogControls& dialog = controls->upgradeDialog;
    GameObject& window = dialog.window;
    ASSERT_TRUE(window.activeSelf());
    const ForgeOutlook& outlook = *master().GetComponent<ForgeOutlook>();
    EXPECT_EQ(outlook.rates->text, rates);
    EXPECT_EQ(outlook.hint->text, "THE FORGE WAITS FOR GOLD");
    GameObject& all = *outlook.buyAll;
    ASSERT_TRUE(all.activeSelf());
    EXPECT_EQ(outlook.buyAllLabel->text, "3 LEVELS\n$" + RT::ShorthandInt(threeLevels));

    ChannelRecorder<GoldManagerChannels::onForgeMasterUpgrade> upgrades;  // levels bought
    tap(all);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(upgrades.calls, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(SD::Load(SD::KEY_FORGEMASTERLV, 0), 3);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), fourth - 1);

    // With a minute's work waiting the forge is what holds the mine back, in the dialog and by the forge.
    touchMaster();
    EXPECT_FALSE(all.activeSelf()) << "the gold left covers no level";
    const int minute = static_cast<int>(master().GetComponent<ForgeMaster>()->GoldPerSecondAt(3) * 60);
    ChannelTestAccess::raise(ForgeMasterChannels::onUpdate, minute);
    play(0.1);
    EXPECT_EQ(outlook.hint->text, "THE FORGE CAN'T KEEP UP");
    EXPECT_TRUE(outlook.behindSign->activeSelf());
}

TEST_F(ForgeUpgradeTest, TheMasterWearsTheSkinPutOnInTheWardrobe) {
    SD::Save(SD::KEY_FMSKIN[1], true);
    load();
    play(0.1);
    EXPECT_EQ(masterClip(), "FMDefaultOff");
    touchMaster();
    const UpgradeDialogControls& dialog = controls->upgradeDialog;
    GameObject& window = dialog.window;
    tap(*dialog.wardrobe[1]);
    play(0.1);
    EXPECT_EQ(masterClip(), "FMDarkLordOff");

    // Not owned: the dialog closes and the master keeps his costume.
    tap(*dialog.wardrobe[4]);
    EXPECT_FALSE(window.activeSelf());
    play(0.1);
    EXPECT_EQ(masterClip(), "FMDarkLordOff");

    touchMaster();
    tap(dialog.close);
    EXPECT_FALSE(window.activeSelf());
}

}  // namespace
}  // namespace gf

/*
 * Exercises the forge master's upgrade dialog together with its skin wardrobe. touchMaster()
 * raises the channel that opens the dialog, which then takes up the saved level, skin choice and
 * skin ownership. A purchase goes out over a channel to the GoldManager built beside it, while
 * skin choices are saved and announced. Tests therefore call build() first, write their save
 * values next and open the dialog after that, so that it picks them up.
 */
#include "shop/BuyForgeMasterDialogue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/ChannelRecorder.h"
#include "core/GoldManager.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/SceneParts.h"
#include "shop/ForgeMasterSkin.h"

namespace gf {
namespace {

// Notes what the dialog sends: level purchase requests and the skin that is on.
struct DialogEars {
    ChannelRecorder<BuyForgeMasterDialogue::onPurchase> purchases;
    ChannelRecorder<BuyForgeMasterDialogue::onSkinUpdate> skins;
    ChannelRecorder<ForgeMasterSkin::onUnavailable> unavailable;
};

// The dialog as the scene builds it, wardrobe and all, with the ledger beside it.
class BuyForgeMasterDialogueTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override { SD::setStore(nullptr); }

    // The balance is saved before the GoldManager exists, so the ledger can start from it. The
    // batch ends with the inner block, before the step that runs the new objects.
    void build(int gold) {
        SD::Save(SD::KEY_GOLD, gold);
        {
            Scene::Batch batch(scene);
            GameObject& managers = scene.CreateObject("Managers");
            managers.AddComponent<GoldManager>();
            const UpgradeDialogControls built = buildUpgradeDialog(scene, managers);
            dialog = &built.dialog;
            window = &built.window;
        }
        scene.Step(0);
    }
    void own(int index) { SD::Save(SD::KEY_FMSKIN[index], true); }
    // Raises the forge master's own channel, so the dialog can be opened at any price, with or
    // without the level cap, by a plain call.
    void touchMaster(int price, bool maxLevel = false) {
        ChannelTestAccess::raise(ForgeMasterChannels::onPurchase, price, maxLevel);
    }
    // One button has to be on and the other off, so a dialog showing both or neither is neither
    // buyable nor refused.
    bool buyable() const { return dialog->buttonOn->activeSelf() && !dialog->buttonOff->activeSelf(); }
    bool refused() const { return !dialog->buttonOn->activeSelf() && dialog->buttonOff->activeSelf(); }
    // Lists the entries whose marker is on, in wardrobe order, so two marked at once would show up
    // in a comparison.
    std::vector<int> marked() const {
        std::vector<int> found;
        for (ForgeMasterSkin* entry : dialog->skins)
            if (entry->isSelected()) found.push_back(entry->index);
        return found;
    }

    MemorySaveStore store;
    Scene scene;
    BuyForgeMasterDialogue* dialog = nullptr;
    GameObject* window = nullptr;
};

TEST_F(BuyForgeMasterDialogueTest, TheBuyButtonFollowsTheBalanceWhileOpen) {
    // One gold short of the price: 2,399 is refused, while exactly 2,400 is enough.
    build(2399);
    EXPECT_FALSE(window->activeSelf());
    touchMaster(2400);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(dialog->labelPriceOn->text, "$2.4K");
    EXPECT_EQ(dialog->labelPriceOff->text, "$2.4K");
    EXPECT_EQ(dialog->labelLevel->text, "LEVEL 1");
    EXPECT_TRUE(refused());
    ChannelTestAccess::raise(GoldManager::onGoldUpdated, 2400);
    EXPECT_TRUE(buyable());
    ChannelTestAccess::raise(GoldManager::onGoldUpdated, 12);
    EXPECT_TRUE(refused());
}

TEST_F(BuyForgeMasterDialogueTest, AtTheTopLevelNoBalanceBuys) {
    build(std::numeric_limits<int>::max());
    SD::Save(SD::KEY_FORGEMASTERLV, 50);
    // The maxLevel flag outweighs the balance, both on opening and when a later gold update would
    // otherwise turn the buy button on.
    touchMaster(3'182'400, true);
    EXPECT_TRUE(refused());
    EXPECT_EQ(dialog->labelPriceOff->text, "MAX LEVEL");
    EXPECT_EQ(dialog->labelPriceOn->text, "$3.18M");
    EXPECT_EQ(dialog->labelLevel->text, "LEVEL 51");
    ChannelTestAccess::raise(GoldManager::onGoldUpdated, std::numeric_limits<int>::max());
    EXPECT_TRUE(refused());
}

// An edited save may hold the largest level there is; the caption still reads it.
TEST_F(BuyForgeMasterDialogueTest, TheLevelCaptionShowsTheSavedLevelFromOne) {
    build(0);
    // The caption is the saved level plus one. For the largest int that sum, 2,147,483,648, does
    // not fit a 32-bit int and has to be worked out in a wider type.
    for (auto [saved, shown] :
         {std::pair{4, "LEVEL 5"}, {std::numeric_limits<int>::max(), "LEVEL 2147483648"}}) {
        SD::Save(SD::KEY_FORGEMASTERLV, saved);
        touchMaster(100);
        EXPECT_EQ(dialog->labelLevel->text, shown);
    }
}

TEST_F(BuyForgeMasterDialogueTest, YesClosesAndAsksTheLedger) {
    DialogEars ears;
    build(5000);
    touchMaster(2400);
    dialog->Yes();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(ears.purchases.calls, std::vector<int>{2400});
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 2600);

    // The balance fell short since the dialog opened: the ledger drops the request.
    touchMaster(7200);
    // The first purchase left 5,000 - 2,400 = 2,600, which is under the 7,200 asked, so nothing is
    // taken.
    dialog->Yes();
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 2600);
}

TEST_F(BuyForgeMasterDialogueTest, OpeningWithNoSkinOnClearsTheWardrobe) {
    DialogEars ears;
    build(0);
    own(1);
    // Marks the entry without saving a choice, so the opening has a stale marker to clear.
    dialog->skins[1]->VisualSelected();
    touchMaster(2400);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(dialog->labelSkin->text, "");
    EXPECT_EQ(dialog->spriteIcon->spriteName, "forgemasterDefault-icon");
    EXPECT_EQ(ears.skins.calls, std::vector<int>{-1});
    // The default of 0 differs from the expected -1, so this passes only if the opening wrote -1
    // to the save.
    EXPECT_EQ(SD::Load(SD::KEY_FORGESKIN, 0), -1);
}

// Only an owned skin is ever worn: a saved choice of a skin not owned, or of none there is, is none.
TEST_F(BuyForgeMasterDialogueTest, ASavedChoiceOfASkinNotOwnedIsNone) {
    DialogEars ears;
    build(0);
    // Skin 7 is flagged as owned but still comes out as none, so the flag alone does not make a
    // choice valid. Values such as -9 and the largest int have to be turned away before they are
    // used as an index.
    own(7);
    for (int saved : {3, 7, 5, -9, std::numeric_limits<int>::max()}) {
        SD::Save(SD::KEY_FORGESKIN, saved);
        touchMaster(2400);
        EXPECT_EQ(SD::Load(SD::KEY_FORGESKIN, 0), -1) << saved;
        EXPECT_EQ(ears.skins.calls.back(), -1) << saved;
        EXPECT_EQ(dialog->spriteIcon->spriteName, "forgemasterDefault-icon") << saved;
    }
}

TEST_F(BuyForgeMasterDialogueTest, AnOwnedEntryPutsItsSkinOnAndTakesItOff) {
    DialogEars ears;
    build(0);
    own(0);
    own(2);
    touchMaster(2400);
    dialog->skins[0]->Select();
    dialog->skins[2]->Select();
    EXPECT_EQ(marked(), std::vector<int>{2});
    EXPECT_EQ(SD::Load(SD::KEY_FORGESKIN, -1), 2);
    EXPECT_EQ(dialog->labelSkin->text, "EMERALD STEEL");
    EXPECT_EQ(dialog->spriteIcon->spriteName, "forgemasterEmeraldSteel-icon");

    dialog->skins[2]->Select();
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(SD::Load(SD::KEY_FORGESKIN, 0), -1);
    EXPECT_EQ(dialog->labelSkin->text, "");
    EXPECT_EQ(dialog->spriteIcon->spriteName, "forgemasterDefault-icon");
    // Opening announces -1, then 0 and 2 go on in turn, and the second tap on 2 takes it off with
    // another -1.
    EXPECT_EQ(ears.skins.calls, (std::vector<int>{-1, 0, 2, -1}));

    // Reopening marks the saved choice again.
    dialog->skins[0]->Select();
    dialog->Hide();
    touchMaster(2400);
    EXPECT_EQ(marked(), std::vector<int>{0});
    EXPECT_EQ(dialog->labelSkin->text, "THE YOUNG KING");
}

// With no shop listening, a skin not owned only closes the dialog; the choice stays as it was.
TEST_F(BuyForgeMasterDialogueTest, AnEntryOfASkinNotOwnedClosesTheDialog) {
    DialogEars ears;
    build(0);
    own(1);
    touchMaster(2400);
    dialog->skins[1]->Select();
    dialog->skins[3]->Select();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(ears.unavailable.calls, std::vector<int>{3});
    EXPECT_EQ(SD::Load(SD::KEY_FORGESKIN, -1), 1);
    EXPECT_EQ(marked(), std::vector<int>{1});
}

TEST_F(BuyForgeMasterDialogueTest, EntriesAreDimmedUntilTheirSkinIsOwned) {
    build(0);
    own(1);
    touchMaster(2400);
    EXPECT_EQ(dialog->skins[1]->sprite->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(dialog->skins[3]->sprite->color, (Color{1, 1, 1, 0.5f}));
    dialog->Hide();
    // Ownership is taken up on opening, so a skin gained while the dialog is closed has to be at
    // full alpha the next time it opens.
    own(3);
    touchMaster(2400);
    EXPECT_EQ(dialog->skins[3]->sprite->color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace gf

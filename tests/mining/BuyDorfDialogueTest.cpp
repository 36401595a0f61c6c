/*
 * Drives the buy dialog from the touch on a marker to the player's answer. The fixture stores a
 * balance, builds the dialog with its ledger and roster, and raises the mine's event itself, so no
 * real mine is needed. Yes sends a purchase request, the price leaves the stored gold, and the
 * dialog moves on to the following slot or closes after the row's last one.
 */
#include "mining/BuyDorfDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChannelRecorder.h"
#include "core/GoldManager.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "mining/DwarfManager.h"
#include "scene/SceneParts.h"

namespace gf {
namespace {

// What the dialog asks to buy: the slot, its price, and whether it is the last of its row.
using Requests = ChannelRecorder<BuyDorfDialogue::onPurchase>;

// The dialog as the scene builds it, with the ledger and a roster of no mines beside it.
class BuyDorfDialogueTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override { SD::setStore(nullptr); }

    void open(int gold) {
        // Stored before the scene is built, so that the balance is already there when the ledger
        // and the dialog start.
        SD::Save(SD::KEY_GOLD, gold);
        {
            Scene::Batch batch(scene);
            GameObject& managers = scene.CreateObject("Managers");
            managers.AddComponent<GoldManager>();
            GameObject& mines = scene.CreateObject("Mines");
            mines.AddComponent<DwarfManager>().minesParent = &mines;
            // The built controls refer to objects that live in the scene, so these pointers stay
            // good after the local is gone.
            const BuyDialogControls built = buildBuyDialog(scene, buildCameras(scene), managers);
            dialog = &built.dialog;
            window = &built.window;
        }
        scene.Step(0);
    }
    void touchMarker(int index, int price, bool last, std::string name = "Grimli") {
        ChannelTestAccess::raise(DorfMineChannels::onPurchase, index, price, last, name,
                                 std::string("dorf2"));
    }
    // Both faces of the button are checked, so a state that shows both or neither counts as
    // neither buyable nor refused.
    bool buyable() const { return dialog->buttonOn->activeSelf() && !dialog->buttonOff->activeSelf(); }
    bool refused() const { return !dialog->buttonOn->activeSelf() && dialog->buttonOff->activeSelf(); }

    MemorySaveStore store;
    Scene scene;
    BuyDorfDialogue* dialog = nullptr;
    GameObject* window = nullptr;
};

TEST_F(BuyDorfDialogueTest, StartsClosedAndShowsTheSlotOnTouch) {
    open(150);
    EXPECT_FALSE(window->activeSelf());

    touchMarker(13, 160, false, "grimLi the Bold");
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(dialog->labelPriceOn->text, "$160");
    EXPECT_EQ(dialog->labelPriceOff->text, "$160");
    // The count is the slot's column in its row: 13 % 10 gives 3.
    EXPECT_EQ(dialog->labelCount->text, "3 / 10");
    EXPECT_EQ(dialog->labelAdds->text, "ADDS 4 GOLD A TRIP");  // the second row carries twice the first's
    EXPECT_EQ(dialog->labelName->text, "GRIMLI THE BOLD");
    EXPECT_EQ(dialog->labelName->maxChars, 15);
    EXPECT_EQ(dialog->spriteDorf->spriteName, "dorf2");
    EXPECT_TRUE(refused());
}

TEST_F(BuyDorfDialogueTest, TheBuyButtonFollowsTheBalanceWhileOpen) {
    open(150);
    touchMarker(13, 160, false);
    // Only the event says 160; the stored gold is still 150. A balance equal to the price is
    // enough, and one coin less is not.
    ChannelTestAccess::raise(GoldManager::onGoldUpdated, 160);
    EXPECT_TRUE(buyable());
    ChannelTestAccess::raise(GoldManager::onGoldUpdated, 159);
    EXPECT_TRUE(refused());
}

TEST_F(BuyDorfDialogueTest, ConfirmingPaysAndOffersTheNextSlotOfTheRow) {
    Requests requests;
    open(1000);
    touchMarker(13, 160, false);
    dialog->Yes();
    EXPECT_EQ(requests.calls, (std::vector<Requests::Call>{{13, 160, false}}));
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 840);
    EXPECT_TRUE(window->activeSelf());
    // Slot 14 costs 100 for the start of its row plus 4 steps of 20.
    EXPECT_EQ(dialog->labelPriceOn->text, "$180");
    EXPECT_EQ(dialog->labelPriceOff->text, "$180");
    EXPECT_EQ(dialog->labelCount->text, "4 / 10");
    EXPECT_EQ(dialog->labelName->text, "GRIMLI");
    EXPECT_TRUE(buyable());
}

TEST_F(BuyDorfDialogueTest, TheNextSlotIsJudgedAgainstTheBalanceLeft) {
    // 200 would cover the next price of 180, but the 40 left after paying 160 does not, so judging
    // by the old balance would fail here.
    open(200);
    touchMarker(13, 160, false);
    dialog->Yes();
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 40);
    EXPECT_TRUE(refused());
}

// Slot 18 leads on to 19, the last of its row, and confirming that one closes the dialog.
TEST_F(BuyDorfDialogueTest, TheRowsLastSlotClosesTheDialog) {
    Requests requests;
    open(1000);
    touchMarker(18, 270, false);
    dialog->Yes();
    EXPECT_EQ(dialog->labelCount->text, "9 / 10");
    dialog->Yes();
    // The touch passed false for slot 18; for 19 the dialog works out the last-of-row flag itself.
    // Both prices are paid: 1000 - 270 - 280 = 450.
    EXPECT_EQ(requests.calls, (std::vector<Requests::Call>{{18, 270, false}, {19, 280, true}}));
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 450);
}

TEST_F(BuyDorfDialogueTest, NoClosesWithoutARequest) {
    Requests requests;
    open(1000);
    touchMarker(13, 160, false);
    dialog->No();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 1000);
}

}  // namespace
}  // namespace gf

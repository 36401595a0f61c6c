#include <gtest/gtest.h>

#include <string>

#include "cards/CardManager.h"
#include "cards/DeckOfBoonsDraw.h"
#include "core/SD.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/TouchableItem.h"
#include "forge/ForgeMaster.h"
#include "forge/MiningSpecial.h"
#include "kit/UIButton.h"
#include "scene/CardListChoice.h"
#include "scene/MiningScene.h"
#include "scene/SceneTest.h"
#include "shop/AbilityItem.h"
#include "shop/ForgeMasterSkin.h"
#include "shop/ShopContent.h"
#include "shop/ShopMenu.h"

namespace gf {
namespace {

// The bell first, then the one ability card: the second paid draw is sure to be it.
constexpr const char* abilityDeck =
    "<CardDatabase><Cards>"
    "<Card><ID>0</ID><Name>Out of Cards</Name><Amount>1</Amount><Type>None</Type></Card>"
    "<Card><ID>1</ID><Name>Bell Upgrade</Name><Amount>1</Amount><Type>BellUpgrade</Type></Card>"
    "<Card><ID>45</ID><Name>Hourglass</Name><Description>Faster bar</Description><Amount>1</Amount>"
    "<Type>AbilityUnlock</Type><Value>5</Value><RandomDraw>true</RandomDraw></Card>"
    "</Cards></CardDatabase>";

class ShopSceneTest : public SceneTest {
  protected:
    ShopSceneTest() : SceneTest(8) {}

    void start(int gold) {
        SD::Save(SD::KEY_GOLD, gold);
        load();
        play(0.1);
    }
    // What the player's touch does: the button's click handlers.
    void tap(GameObject& button) {
        ASSERT_TRUE(button.activeInHierarchy()) << button.name() << " cannot be touched while hidden";
        if (auto* ui = button.GetComponent<UIButton>())
            ui->OnClick();
        else
            button.GetComponent<TouchableItem>()->Click();
    }
    std::string drawCaption() const { return controls->shop.goods.labelCardCost->text; }
    std::string cardName() const { return controls->shop.turnedCard.labelCardName->text; }
};

TEST_F(ShopSceneTest, TheFirstDrawFromTheShopRingsTheBellAndTurnsTheCardOver) {
    start(1100);
    const ShopControls& shop = controls->shop;
    EXPECT_FALSE(shop.window.activeSelf());
    tap(shop.button);
    EXPECT_TRUE(shop.window.activeSelf());
    EXPECT_EQ(drawCaption(), "BUY FOR\n$1K");
    tap(shop.draw);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 100);
    EXPECT_EQ(SD::Load(SD::KEY_BELL, 0), 2) << "the bell upgrade reached the special bar";
    EXPECT_EQ(drawCaption(), "BUY FOR\n$2K");
    GameObject& card = shop.cardWindow;
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(cardName(), "BELL UPGRADE");
    play(1.2f);
    EXPECT_FALSE(shop.putCardAway.activeSelf());
    play(0.1f);
    tap(shop.putCardAway);
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(shop.window.activeSelf());

    tap(shop.draw);  // 100 gold does not buy a $2K draw
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 100);
    EXPECT_FALSE(card.activeSelf());
}

TEST_F(ShopSceneTest, AnAbilityCardDrawnThroughTheShopIsOwnedAndWorksAtOnce) {
    chooseCardList(TextAsset{"ability deck", abilityDeck});
    start(100000);
    const ShopControls& shop = controls->shop;
    MiningSpecial& special = controls->boosts.special;
    const int before = special.TotalSeconds();
    tap(shop.button);
    tap(shop.draw);
    tap(shop.draw);
    EXPECT_TRUE(SD::Load(SD::KEY_ABILITY[5], false));
    EXPECT_EQ(special.TotalSeconds(), before / 2);
    const AbilityControl& entry = shop.abilities[5];
    EXPECT_FALSE(entry.unlock.activeSelf());
    EXPECT_TRUE(entry.item.buttonOff->activeSelf());

    // The last copy is the farewell card; then the caption keeps the last price and a tap takes nothing.
    tap(shop.draw);
    EXPECT_EQ(cardName(), "OUT OF CARDS");
    const int gold = SD::Load(SD::KEY_GOLD, -1);
    EXPECT_EQ(CardManager::Instance->GetCost(), -1);
    tap(shop.draw);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), gold);
    EXPECT_EQ(drawCaption(), "BUY FOR\n$3K");
}

TEST_F(ShopSceneTest, CostumesArePickedBoughtAndReachedFromTheWardrobe) {
    start(15000);  // what the young king costs
    const ShopControls& shop = controls->shop;
    const ShopContent& goods = shop.goods;
    GameObject& firstSkin = shop.skins[0]->gameObject();
    const auto skinName = [&] { return goods.labelSkin->text; };
    const auto picked = [&] { return shop.skins[0]->selection->activeSelf(); };

    // The wardrobe's young king is not owned: its tap closes the dialog and opens the shop on it.
    GameObject& upgrade = controls->upgradeDialog.window;
    controls->forgeMaster.GetComponent<ForgeMaster>()->PurchaseUpgrade();
    ASSERT_TRUE(upgrade.activeSelf());
    tap(*controls->upgradeDialog.wardrobe[0]);
    EXPECT_FALSE(upgrade.activeSelf());
    EXPECT_TRUE(shop.window.activeSelf());
    EXPECT_EQ(skinName(), "THE YOUNG KING");
    EXPECT_EQ(goods.labelSkinCost->text, "BUY FOR\n$15K");
    EXPECT_TRUE(picked());
    EXPECT_TRUE(goods.buttonSkinOn->activeSelf());
    EXPECT_FALSE(goods.buttonSkinOff->activeSelf());

    // A second tap on the picked entry clears the pick.
    tap(firstSkin);
    EXPECT_EQ(skinName(), "SELECT A COSTUME");
    EXPECT_TRUE(goods.buttonSkinOff->activeSelf());
    EXPECT_FALSE(picked());

    tap(firstSkin);
    tap(shop.buySkin);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 0);
    EXPECT_TRUE(SD::Load(SD::KEY_FMSKIN[0], false));
    EXPECT_FALSE(goods.buttonSkinOn->activeSelf());
    EXPECT_TRUE(goods.buttonSkinBought->activeSelf());

    // Closing and opening the shop clears the pick; an owned skin shows as owned, with no buy button.
    shop.window.SetActive(false);
    tap(shop.button);
    shop.menu.SelectTab_Gold();
    EXPECT_EQ(skinName(), "SELECT A COSTUME");
    tap(firstSkin);
    EXPECT_TRUE(goods.buttonSkinBought->activeSelf());
    EXPECT_FALSE(goods.buttonSkinOn->activeSelf());
    EXPECT_FALSE(goods.buttonSkinOff->activeSelf());
}

// Through real touches at screen positions: each window of the shop takes the touches meant for it, over
// whatever lies below.
TEST_F(ShopSceneTest, TouchesReachTheShopTheDrawAndTheTurnedCard) {
    start(1100);
    const ShopControls& shop = controls->shop;
    const auto press = [&](Vec3 world) {
        const Vec3 at = Camera::forLayer(1)->WorldToScreenPoint(world);
        Input::setTouch(TouchPhase::Began, {at.x, at.y});
        SceneManager::Step(1.0f / 60);
        Input::setTouch(TouchPhase::Ended, {at.x, at.y});
        SceneManager::Step(1.0f / 60);
    };
    press(shop.button.position());
    ASSERT_TRUE(shop.window.activeSelf());
    press(shop.draw.position());
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 100);
    GameObject& card = shop.cardWindow;
    ASSERT_TRUE(card.activeSelf());
    // While the card turns, a touch on the draw button below does nothing.
    press(shop.draw.position());
    EXPECT_TRUE(card.activeSelf());
    play(1.3f);
    press({0, -4.0f, 0});
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(shop.window.activeSelf());
    press(shop.close.position());
    EXPECT_FALSE(shop.window.activeSelf());
}

}  // namespace
}  // namespace gf

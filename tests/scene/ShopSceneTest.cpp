#include <gtest/gtest.h>

#include <string>

#include "cards/CardManager.h"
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

    // The card list a case chooses is the program's, not its world's.
    void TearDown() override {
        SceneTest::TearDown();
        chooseCardList(std::nullopt);
    }

    void start(int gold) {
        SD::Save(SD::KEY_GOLD, gold);
        load();
        play(0.1);
    }
    // "Window/Child" finds the child of a named object.
    GameObject& object(const std::string& path) const {
        const std::size_t slash = path.find('/');
        GameObject* found = SceneManager::active()->findObject(path.substr(0, slash));
        if (slash != std::string::npos) found = found->find(path.substr(slash + 1));
        return *found;
    }
    // What the player's touch does: the button's click handlers.
    void tap(const std::string& name) {
        GameObject& button = object(name);
        ASSERT_TRUE(button.activeInHierarchy()) << name << " cannot be touched while hidden";
        if (auto* ui = button.GetComponent<UIButton>())
            ui->OnClick();
        else
            button.GetComponent<TouchableItem>()->Click();
    }
    std::string drawCaption() const {
        return SceneManager::active()
            ->findObject("Gold Content")
            ->find("Draw")
            ->find("Price")
            ->GetComponent<TextLabel>()
            ->text;
    }
};

TEST_F(ShopSceneTest, TheFirstDrawFromTheShopRingsTheBellAndTurnsTheCardOver) {
    start(1100);
    EXPECT_FALSE(object("Shop Window").activeSelf());
    tap("Shop Button");
    EXPECT_TRUE(object("Shop Window").activeSelf());
    EXPECT_EQ(drawCaption(), "BUY FOR\n$1K");
    tap("Draw");
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 100);
    EXPECT_EQ(SD::Load(SD::KEY_BELL, 0), 2) << "the bell upgrade reached the special bar";
    EXPECT_EQ(drawCaption(), "BUY FOR\n$2K");
    GameObject& card = object("Card Draw Window");
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(card.find("Name")->GetComponent<TextLabel>()->text, "BELL UPGRADE");
    play(1.2f);
    EXPECT_FALSE(card.find("Tap To Close")->activeSelf());
    play(0.1f);
    tap("Tap To Close");
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(object("Shop Window").activeSelf());

    tap("Draw");  // 100 gold does not buy a $2K draw
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 100);
    EXPECT_FALSE(card.activeSelf());
}

TEST_F(ShopSceneTest, AnAbilityCardDrawnThroughTheShopIsOwnedAndWorksAtOnce) {
    chooseCardList(TextAsset{"ability deck", abilityDeck});
    start(100000);
    auto& special = *object("Mining Special").GetComponent<MiningSpecial>();
    const int before = special.TotalSeconds();
    tap("Shop Button");
    tap("Draw");
    tap("Draw");
    EXPECT_TRUE(SD::Load("ability5", false));
    EXPECT_EQ(special.TotalSeconds(), before / 2);
    GameObject& entry = *object("Gold Content").find("Ability 5");
    EXPECT_FALSE(entry.find("Unlock")->activeSelf());
    EXPECT_TRUE(entry.find("Owned")->activeSelf());

    // The last copy is the farewell card; then the caption keeps the last price and a tap takes nothing.
    tap("Draw");
    EXPECT_EQ(object("Card Draw Window").find("Name")->GetComponent<TextLabel>()->text, "OUT OF CARDS");
    const int gold = SD::Load(SD::KEY_GOLD, -1);
    EXPECT_EQ(CardManager::Instance->GetCost(), -1);
    tap("Draw");
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), gold);
    EXPECT_EQ(drawCaption(), "BUY FOR\n$3K");
}

TEST_F(ShopSceneTest, CostumesArePickedBoughtAndReachedFromTheWardrobe) {
    start(15000);  // what the young king costs
    GameObject& content = object("Gold Content");
    const auto skinName = [&] { return content.find("Skin Name")->GetComponent<TextLabel>()->text; };
    const auto shown = [&](const char* name) { return content.find(name)->activeSelf(); };

    // The wardrobe's young king is not owned: its tap closes the dialog and opens the shop on it.
    object("Forge Master").GetComponent<ForgeMaster>()->PurchaseUpgrade();
    ASSERT_TRUE(object("Forge Master Window").activeSelf());
    tap("Forge Master Window/Skin 0");
    EXPECT_FALSE(object("Forge Master Window").activeSelf());
    EXPECT_TRUE(object("Shop Window").activeSelf());
    EXPECT_EQ(skinName(), "THE YOUNG KING");
    EXPECT_EQ(content.find("Buy Skin")->find("Price")->GetComponent<TextLabel>()->text, "BUY FOR\n$15K");
    EXPECT_TRUE(content.find("Skin 0")->find("Selection")->activeSelf());
    EXPECT_TRUE(shown("Buy Skin"));
    EXPECT_FALSE(shown("No Skin Picked"));

    // A second tap on the picked entry clears the pick.
    tap("Gold Content/Skin 0");
    EXPECT_EQ(skinName(), "SELECT A COSTUME");
    EXPECT_TRUE(shown("No Skin Picked"));
    EXPECT_FALSE(content.find("Skin 0")->find("Selection")->activeSelf());

    tap("Gold Content/Skin 0");
    tap("Gold Content/Buy Skin");
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 0);
    EXPECT_TRUE(SD::Load("skin0", false));
    EXPECT_FALSE(shown("Buy Skin"));
    EXPECT_TRUE(shown("Skin Owned"));

    // Closing and opening the shop clears the pick; an owned skin shows as owned, with no buy button.
    object("Shop Window").SetActive(false);
    tap("Shop Button");
    object("Managers").GetComponent<ShopMenu>()->SelectTab_Gold();
    EXPECT_EQ(skinName(), "SELECT A COSTUME");
    tap("Gold Content/Skin 0");
    EXPECT_TRUE(shown("Skin Owned"));
    EXPECT_FALSE(shown("Buy Skin"));
    EXPECT_FALSE(shown("No Skin Picked"));
}

// Through real touches at screen positions: each window of the shop takes the touches meant for it, over
// whatever lies below.
TEST_F(ShopSceneTest, TouchesReachTheShopTheDrawAndTheTurnedCard) {
    start(1100);
    const auto press = [&](Vec3 world) {
        const Vec3 at = Camera::forLayer(1)->WorldToScreenPoint(world);
        Input::setTouch(TouchPhase::Began, {at.x, at.y});
        SceneManager::Step(1.0f / 60);
        Input::setTouch(TouchPhase::Ended, {at.x, at.y});
        SceneManager::Step(1.0f / 60);
    };
    press(object("Boost Board").find("Shop Button")->position());
    ASSERT_TRUE(object("Shop Window").activeSelf());
    press(object("Gold Content").find("Draw")->position());
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 100);
    GameObject& card = object("Card Draw Window");
    ASSERT_TRUE(card.activeSelf());
    // While the card turns, a touch on the draw button below does nothing.
    press(object("Gold Content").find("Draw")->position());
    EXPECT_TRUE(card.activeSelf());
    play(1.3f);
    press({0, -4.0f, 0});
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(object("Shop Window").activeSelf());
    press(object("Shop Window").find("Close")->position());
    EXPECT_FALSE(object("Shop Window").activeSelf());
}

}  // namespace
}  // namespace gf

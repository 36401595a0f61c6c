/*
 * Checks how a shop ability becomes owned, either bought with gold or drawn as a card. The entries
 * share one in-memory save: a purchase or a card writes the ability's key, and the entries with
 * that index swap their on button for their off button. The first test adds a GoldManager to hold
 * the balance, while the second raises card draws directly on their channel.
 */
#include "shop/AbilityItem.h"

#include <gtest/gtest.h>

#include "core/GoldManager.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"

namespace gf {
namespace {

class AbilityItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::reset();
        SD::setStore(&store);
    }
    void TearDown() override { SD::setStore(nullptr); }

    AbilityItem& entry(int index, int cost) {
        Scene::Batch batch(scene);
        GameObject& object = scene.CreateObject("Ability " + std::to_string(index));
        auto& item = object.AddComponent<AbilityItem>();
        item.index = index;
        item.cost = cost;
        item.labelCost = &object.AddComponent<TextLabel>();
        item.buttonOn = &scene.CreateObject("On", &object);
        item.buttonOff = &scene.CreateObject("Off", &object);
        return item;
    }
    // Both buttons are checked, so an entry showing both or neither does not count as owned.
    static bool owns(const AbilityItem& item) {
        return item.buttonOff->activeSelf() && !item.buttonOn->activeSelf();
    }

    MemorySaveStore store;
    Scene scene;
};

TEST_F(AbilityItemTest, BuyingWithExactlyTheCostOwnsItInEveryEntryOfThatIndex) {
    SD::Save(SD::KEY_GOLD, 25000);
    auto& ledger = scene.CreateObject("Ledger").AddComponent<GoldManager>();
    AbilityItem& first = entry(2, 25000);
    AbilityItem& twin = entry(2, 25000);
    AbilityItem& other = entry(3, 10);
    scene.Step(0.01f);
    EXPECT_EQ(first.labelCost->text, "UNLOCK\n$25K");
    EXPECT_FALSE(owns(first));

    other.Purchase();  // 10 gold gone, ability 3 owned
    first.Purchase();  // now 10 short: refused
    EXPECT_FALSE(owns(first));
    // A refusal must leave no key behind, not even one that says false.
    EXPECT_FALSE(SD::Exists(SD::KEY_ABILITY[2]));
    EXPECT_TRUE(SD::Load(SD::KEY_ABILITY[3], false));

    // 24,990 plus 10 is exactly the cost of 25,000, so the second try goes through and the balance
    // ends at 0.
    ledger.OnIngotDeposited(10);
    first.Purchase();
    EXPECT_TRUE(owns(first));
    EXPECT_TRUE(owns(twin));
    EXPECT_TRUE(owns(other));
    EXPECT_TRUE(SD::Load(SD::KEY_ABILITY[2], false));
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, -1), 0);
}

TEST_F(AbilityItemTest, AnAbilityCardOwnsItsEntryAndASecondOneChangesNothing) {
    AbilityItem& bell = entry(3, 1000);
    AbilityItem& belt = entry(2, 1000);
    scene.Step(0.01f);
    const Card card{43, "Bell Ringer", "", 1, CardType::AbilityUnlock, 3, true};
    // The gold card carries 2, the same number as belt's index, so the card's type has to be
    // looked at as well as its number.
    const Card gold{30, "Nugget", "", 1, CardType::Gold, 2, true};
    ChannelTestAccess::raise(CardManagerChannels::onDraw, gold);
    EXPECT_FALSE(owns(bell));
    ChannelTestAccess::raise(CardManagerChannels::onDraw, card);
    ChannelTestAccess::raise(CardManagerChannels::onDraw, card);
    EXPECT_TRUE(owns(bell));
    EXPECT_FALSE(owns(belt));
    EXPECT_TRUE(SD::Load(SD::KEY_ABILITY[3], false));
    EXPECT_FALSE(SD::Exists(SD::KEY_ABILITY[2]));

    // An entry that opens later shows what was saved while it was closed.
    bell.gameObject().SetActive(false);
    // The key is removed while the entry is inactive, so the entry shows as not owned only if it
    // reads the save again when activated.
    SD::Delete(SD::KEY_ABILITY[3]);
    bell.gameObject().SetActive(true);
    EXPECT_FALSE(owns(bell));
}

}  // namespace
}  // namespace gf

/*
 * Tests a single mine slot beside the slot before it, without a roster. Set hands a slot its
 * index, price, capacity and ownership, and the slot then shows its worked sprite, its buy marker
 * or neither, which depends on its parent too. Owning a slot also puts a dwarf in the scene, and
 * touching the marker raises an offer that the recorder collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChannelRecorder.h"
#include "core/Channels.h"
#include "engine/Scene.h"
#include "engine/TouchableItem.h"
#include "mining/DorfMine.h"
#include "mining/DwarfMovement.h"
#include "mining/MinecartTrain.h"

namespace gf {
namespace {

class DorfMineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        train = &scene.CreateObject("Train").AddComponent<MinecartTrain>();
        previous = &makeSlot("Previous", nullptr);
        // Made last, so buyTouch ends up pointing at this slot's marker and not at the previous
        // one's.
        slot = &makeSlot("Slot", previous);
    }

    DorfMine& makeSlot(const std::string& name, DorfMine* parent) {
        // The batch lasts until the function returns, so the slot is enabled with its sprites,
        // parent and train already set.
        Scene::Batch batch(scene);
        GameObject& object = scene.CreateObject(name);
        object.setPosition({5, -3, 0});
        auto& mine = object.AddComponent<DorfMine>();
        mine.mineSprite = &scene.CreateObject("Worked", &object);
        mine.buySprite = &scene.CreateObject("Buy", &object);
        buyTouch = &mine.buySprite->AddComponent<TouchableItem>();
        mine.dorfTarget = &scene.CreateObject("DigSpot", &object);
        mine.dorfPrefab = dorf;
        mine.parent = parent;
        mine.train = train;
        mine.dwarfName = "Borin";
        mine.sprite = "portrait_borin";
        return mine;
    }

    std::vector<DwarfMovement*> dwarves() const {
        std::vector<DwarfMovement*> found;
        // Only root objects are searched, so a dwarf attached below its slot would not be counted.
        for (GameObject* root : scene.roots())
            if (auto* dwarf = root->GetComponent<DwarfMovement>()) found.push_back(dwarf);
        return found;
    }

    ChannelRecorder<DorfMine::onPurchase> offers;  // index, price, last of its row, dwarf, portrait
    TemplateRef dorf = Template::make("Dorf", [](GameObject& root) { root.AddComponent<DwarfMovement>(); });
    Scene scene;
    MinecartTrain* train = nullptr;
    DorfMine* previous = nullptr;
    DorfMine* slot = nullptr;
    TouchableItem* buyTouch = nullptr;  // of the last slot made
};

TEST_F(DorfMineTest, ShowsTheMineWhenOwnedAndTheBuyMarkerOnlyOnTheNextSlot) {
    struct Case {
        const char* name;
        bool owned;
        DorfMine* parent;
        bool parentOwned;
        bool mineShown, buyShown;
    };
    const Case cases[] = {
        {"owned", true, previous, true, true, false},
        {"first slot, not owned", false, nullptr, false, false, true},
        {"parent owned", false, previous, true, false, true},
        {"parent not owned", false, previous, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot->parent = c.parent;
        // The parent is set first because the slot looks at its parent's ownership when it is set
        // itself.
        previous->Set(0, 0, 2, c.parentOwned);
        slot->Set(1, 10, 2, c.owned);
        EXPECT_EQ(slot->mineSprite->activeSelf(), c.mineShown);
        EXPECT_EQ(slot->buySprite->activeSelf(), c.buyShown);
    }
}

TEST_F(DorfMineTest, EverySpawnOnAnOwnedSlotCreatesAnEquippedDwarf) {
    // Set on an owned slot already spawns one dwarf, and the explicit call below adds the second.
    slot->Set(4, 40, 6, true);
    slot->SpawnDorf();
    auto made = dwarves();
    ASSERT_EQ(made.size(), 2u);
    for (DwarfMovement* dwarf : made) {
        EXPECT_EQ(dwarf->gameObject().position(), (Vec3{5, -3, 0}));
        EXPECT_EQ(dwarf->gameObject().rotation(), Quat::identity());
        EXPECT_EQ(dwarf->target, slot->dorfTarget);
        EXPECT_EQ(dwarf->train, train);
        EXPECT_EQ(dwarf->nuggetCapacity, 6);
    }
    EXPECT_EQ(slot->Index(), 4);
    EXPECT_EQ(slot->price, 40);
}

TEST_F(DorfMineTest, UnlockAndEnableRefreshTheSlot) {
    slot->Set(1, 10, 2, false);
    EXPECT_TRUE(dwarves().empty());
    previous->Set(0, 0, 2, true);
    // Enable makes the slot look at its parent again, now owned, and reveals the marker. It spawns
    // nothing for a slot that is not owned; only Unlock adds this slot's dwarf.
    slot->Enable();
    EXPECT_TRUE(slot->buySprite->activeSelf());
    EXPECT_EQ(dwarves().size(), 1u) << "only the previous slot's dwarf";
    slot->Unlock();
    EXPECT_TRUE(slot->isUnlocked());
    EXPECT_FALSE(slot->buySprite->activeSelf());
    EXPECT_EQ(dwarves().size(), 2u);
}

TEST_F(DorfMineTest, TouchingTheBuyMarkerOffersTheSlotWhileEnabled) {
    slot->isLast = true;
    slot->Set(9, 90, 2, false);
    buyTouch->Click();
    EXPECT_EQ(offers.calls, (std::vector<decltype(offers)::Call>{{9, 90, true, "Borin", "portrait_borin"}}));
    slot->setEnabled(false);
    // The touchable item is still clicked, but the disabled slot no longer turns that into an
    // offer.
    buyTouch->Click();
    EXPECT_EQ(offers.calls.size(), 1u);
}

}  // namespace
}  // namespace gf

/*
 * Tests the roster that owns the run of mine slots, on a whole mine built for each case. On start
 * it reads the stored ownership, gives the slots their index, price and capacity, and offers the
 * first one not owned. Purchases and drawn cards then reach it as events and extend the owned run,
 * which shows in the dwarves, the buy marker, nextIndex and the save alike. Anything stored must
 * therefore be in place before start is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Card.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/TouchableItem.h"
#include "mining/DorfMine.h"
#include "mining/DwarfManager.h"
#include "mining/DwarfMovement.h"
#include "mining/MinecartTrain.h"

namespace gf {
namespace {

// A scene with a train, a row-ordered set of mine slots under one parent and the roster, started.
struct Mine {
    explicit Mine(int slots, int inactiveSlot = -1) {
        train = &scene.CreateObject("Train").AddComponent<MinecartTrain>();
        train->speed = 1e6f;
        auto dorf = Template::make("Dorf", [](GameObject& root) {
            root.AddComponent<DwarfMovement>().nuggetSprite = &root.scene().CreateObject("Nugget", &root);
        });
        // Holds until the constructor ends, so slots and roster wake with their fields filled in
        // and an inactive slot is already switched off.
        Scene::Batch batch(scene);
        GameObject& minesParent = scene.CreateObject("Mines");
        DorfMine* previous = nullptr;
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = scene.CreateObject("Mine" + std::to_string(i), &minesParent);
            slot.setPosition({static_cast<float>(i % 10 + 1), -3.0f * static_cast<float>(i / 10), 0});
            auto& mine = slot.AddComponent<DorfMine>();
            mine.mineSprite = &scene.CreateObject("Worked", &slot);
            mine.buySprite = &scene.CreateObject("Buy", &slot);
            mine.buySprite->AddComponent<TouchableItem>();
            mine.dorfTarget = &scene.CreateObject("DigSpot", &slot);
            mine.dorfPrefab = dorf;
            // The chain runs on across rows: the parent of slot 10 is slot 9, the last of the row
            // above. Only slot 0 has none.
            mine.parent = previous;
            mine.train = train;
            mine.isLast = i % 10 == 9;
            if (i == inactiveSlot) slot.SetActive(false);
            previous = &mine;
        }
        roster = &scene.CreateObject("Roster").AddComponent<DwarfManager>();
        roster->minesParent = &minesParent;
    }

    void start() { scene.Step(0); }

    std::vector<DwarfMovement*> dwarves() const {
        std::vector<DwarfMovement*> found;
        // The result follows the order of the scene's roots; the boost test relies on this to tell
        // the older dwarf from the newer one.
        for (GameObject* root : scene.roots())
            if (auto* dwarf = root->GetComponent<DwarfMovement>()) found.push_back(dwarf);
        return found;
    }
    // Indices of the slots whose buy marker shows.
    std::vector<int> buyMarkers() const {
        std::vector<int> shown;
        for (DorfMine* mine : roster->mines())
            if (mine->buySprite->activeSelf()) shown.push_back(mine->Index());
        return shown;
    }

    Scene scene;
    MinecartTrain* train = nullptr;
    DwarfManager* roster = nullptr;
};

// The save lists the owned slots only, so owned(3) is three times true and a comparison with it
// checks the length as well.
std::vector<bool> owned(int count) {
    return std::vector<bool>(count, true);
}

class DwarfManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override {
        // The zero seconds matter here: as the boost test shows, a mining power of 1 still
        // strengthens a new dwarf while time is left.
        MiningSpecialChannels::CurrentPower = 1;
        MiningSpecialChannels::CurrentInv = 1;
        MiningSpecialChannels::CurrentSeconds = 0;
        AdManagerChannels::CurrentPower = 1;
        AdManagerChannels::CurrentSeconds = 0;
        SD::setStore(nullptr);
    }
    std::vector<bool> saved() const { return SD::LoadList(SD::KEY_MINESTATES, std::vector<bool>{}); }

    MemorySaveStore store;
};

TEST_F(DwarfManagerTest, FirstStartOwnsSlotZeroAndOffersSlotOne) {
    Mine mine(12);
    mine.start();
    EXPECT_EQ(DwarfManager::Instance, mine.roster);
    EXPECT_EQ(saved(), owned(1));
    EXPECT_EQ(mine.roster->nextIndex(), 1);

    auto dwarves = mine.dwarves();
    ASSERT_EQ(dwarves.size(), 1u);
    DorfMine& first = *mine.roster->mines()[0];
    EXPECT_EQ(dwarves[0]->gameObject().position(), first.gameObject().position());
    EXPECT_EQ(dwarves[0]->target, first.dorfTarget);
    EXPECT_EQ(dwarves[0]->train, mine.train);
    EXPECT_EQ(dwarves[0]->nuggetCapacity, 2);
    EXPECT_TRUE(first.mineSprite->activeSelf());

    EXPECT_EQ(mine.buyMarkers(), (std::vector<int>{1}));
    EXPECT_EQ(mine.roster->mines()[1]->price, 10);
    EXPECT_FALSE(mine.roster->mines()[1]->mineSprite->activeSelf());
}

TEST_F(DwarfManagerTest, StartRestoresTheStoredMines) {
    SD::SaveList(SD::KEY_MINESTATES, owned(3));
    Mine mine(12);
    mine.start();
    EXPECT_EQ(mine.dwarves().size(), 3u);
    EXPECT_EQ(mine.buyMarkers(), (std::vector<int>{3}));
    EXPECT_EQ(mine.roster->mines()[3]->price, 30);
    EXPECT_EQ(mine.roster->nextIndex(), 3);
    EXPECT_EQ(saved(), owned(3));
}

TEST_F(DwarfManagerTest, SlotsAreTheActiveMinesInSceneOrderWithRowPricesAndCapacities) {
    Mine mine(30, 29);
    mine.start();
    const auto& mines = mine.roster->mines();
    ASSERT_EQ(mines.size(), 29u);
    struct Case {
        int index, price, capacity;
    };
    // Capacity grows by 2 with each row: slot 25 is in the third row and carries 6.
    for (Case c : {Case{0, 0, 2}, Case{9, 90, 2}, Case{10, 100, 4}, Case{19, 280, 4}, Case{25, 450, 6}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(mines[c.index]->Index(), c.index);
        EXPECT_EQ(mines[c.index]->gameObject().name(), "Mine" + std::to_string(c.index));
        EXPECT_EQ(mines[c.index]->price, c.price);
        EXPECT_EQ(mines[c.index]->dwarfGoldCapacity, c.capacity);
    }
}

TEST_F(DwarfManagerTest, PriceForFollowsRowsAndColumns) {
    Mine mine(1);
    struct Case {
        int index, price;
    };
    // Within a row the price climbs by 10 times the row's number, counted from one, and the next
    // row carries on from there. Slot 25 comes after rows worth 100 and 200 and adds 5 steps of
    // 30, which makes 450. An index below zero costs nothing, and the answer does not depend on
    // how many slots exist, as this roster has just one.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 10}, Case{9, 90}, Case{10, 100}, Case{19, 280},
                   Case{25, 450}, Case{30, 600}, Case{49, 1450}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(mine.roster->PriceFor(c.index), c.price);
    }
}

TEST_F(DwarfManagerTest, APurchaseOwnsTheSlotOnceAndOffersTheNext) {
    Mine mine(12);
    mine.start();
    // The second round repeats the same purchase and must change nothing: no extra dwarf, no
    // further slot.
    for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(repeat);
        ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
        EXPECT_EQ(mine.dwarves().size(), 2u);
        EXPECT_TRUE(mine.roster->mines()[1]->isUnlocked());
        EXPECT_EQ(mine.buyMarkers(), (std::vector<int>{2}));
        EXPECT_EQ(mine.roster->nextIndex(), 2);
        EXPECT_EQ(saved(), owned(2));
    }
}

TEST_F(DwarfManagerTest, CardUnlocksOwnMinesForFreeAndStopAtTheLastSlot) {
    struct Case {
        const char* name;
        int slots, ownedBefore;
        CardType type;
        int value, ownedAfter;
    };
    // A row unlock runs to the next multiple of ten, so 25 and 20 both end at 30. A dwarf unlock
    // counts slots whatever the row: 3 from slot 8 takes 8, 9 and 10 and leaves 11 owned. Both
    // stop at the last slot there is.
    const Case cases[] = {
        {"row unlock mid-row owns the rest of the row", 40, 25, CardType::RowUnlock, 1, 30},
        {"row unlock at a row start owns the whole row", 40, 20, CardType::RowUnlock, 1, 30},
        {"dwarf unlock of 3 crosses into the next row", 40, 8, CardType::DwarfUnlock, 3, 11},
        {"row unlock beyond the last slot", 27, 25, CardType::RowUnlock, 1, 27},
        {"row unlock with every slot owned", 30, 30, CardType::RowUnlock, 1, 30},
        {"dwarf unlock beyond the last slot", 30, 28, CardType::DwarfUnlock, 5, 30},
        {"other cards", 40, 5, CardType::Gold, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SD::SaveList(SD::KEY_MINESTATES, owned(c.ownedBefore));
        // Built afresh inside the loop and gone at the end of each pass, so just one roster hears
        // the draw.
        Mine mine(c.slots);
        mine.start();
        Card card;
        card.Type = c.type;
        card.Value = c.value;
        ChannelTestAccess::raise(CardManagerChannels::onDraw, card);
        EXPECT_EQ(mine.roster->nextIndex(), c.ownedAfter);
        EXPECT_EQ(mine.dwarves().size(), static_cast<std::size_t>(c.ownedAfter));
        EXPECT_EQ(saved(), owned(c.ownedAfter));
        std::vector<int> marker;
        // With every slot owned there is nothing left to offer, and no marker may show.
        if (c.ownedAfter < c.slots) marker.push_back(c.ownedAfter);
        EXPECT_EQ(mine.buyMarkers(), marker);
    }
}

TEST_F(DwarfManagerTest, ADwarfArrivingDuringBoostsJoinsThemForTheSecondsLeft) {
    Mine mine(12);
    mine.start();
    // These values are set without raising a boost event, so the dwarf already at work stays at 1.
    // The newcomer picks them up when it is spawned.
    MiningSpecialChannels::CurrentPower = 1;
    MiningSpecialChannels::CurrentInv = 1;
    MiningSpecialChannels::CurrentSeconds = 7;
    AdManagerChannels::CurrentPower = 2;
    AdManagerChannels::CurrentSeconds = 3;
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);

    auto dwarves = mine.dwarves();
    ASSERT_EQ(dwarves.size(), 2u);
    DwarfMovement& veteran = *dwarves[0];
    DwarfMovement& newcomer = *dwarves[1];
    EXPECT_EQ(veteran.boostPower(), 1);
    EXPECT_EQ(newcomer.boostPower(), 4);
    EXPECT_EQ(newcomer.nuggetPower(), 2) << "the ad boost adds no nuggets";
    // Four seconds outlast the ad boost's 3 and leave the mining boost 3 of its 7, so the power
    // falls from 4 to 2. Three more steps reach exactly 7, by which time the mining boost must be
    // over too.
    for (int i = 0; i < 4; ++i) mine.scene.Step(1);
    EXPECT_EQ(newcomer.boostPower(), 2);
    for (int i = 0; i < 3; ++i) mine.scene.Step(1);
    EXPECT_EQ(newcomer.boostPower(), 1);
    EXPECT_EQ(newcomer.nuggetPower(), 1);
}

TEST_F(DwarfManagerTest, StopsHearingWhenDisabledAndLetsGoOfTheInstance) {
    Mine mine(12);
    mine.start();
    mine.roster->setEnabled(false);
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    EXPECT_EQ(mine.roster->nextIndex(), 1);
    mine.scene.Destroy(mine.roster->gameObject());
    // The step lets the destruction run its course before the instance is checked.
    mine.scene.Step(0);
    EXPECT_EQ(DwarfManager::Instance, nullptr);
}

}  // namespace
}  // namespace gf

/*
 * Builds a draw window, a list of the cards left in the deck and a list of the cards drawn around
 * one card manager, then checks what a player would see after draws made by name. Each draw goes
 * to the manager, and the result is read back from labels, rows and active flags. Time moves only
 * through run, so whatever a test finds without calling it has happened at once, within the draw
 * or the Show itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardItem.h"
#include "cards/CardManager.h"
#include "cards/CardRows.h"
#include "cards/DeckOfBoonsDraw.h"
#include "core/SD.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteAnimator.h"
#include "engine/Time.h"
#include "scene/SceneParts.h"

namespace gf {
namespace {

// Only the hoard (3 copies) and the whetstone (1 copy) carry RandomDraw, and only these two turn
// up in the deck list below. The hoard's 1500 is large enough to tell the short form, 1.5K, from
// the plain one.
constexpr const char* deck =
    "<CardDatabase><Cards>"
    "<Card><ID>0</ID><Name>Out of Cards</Name><Amount>1</Amount><Type>None</Type></Card>"
    "<Card><ID>1</ID><Name>Bell Upgrade</Name><Description>Louder</Description><Amount>1</Amount>"
    "<Type>BellUpgrade</Type></Card>"
    "<Card><ID>2</ID><Name>Buried Hoard</Name><Description>A hoard: {value} gold</Description>"
    "<Amount>3</Amount><Type>Gold</Type><Value>1500</Value><RandomDraw>true</RandomDraw></Card>"
    "<Card><ID>3</ID><Name>Whetstone</Name><Description>Sharp</Description><Amount>1</Amount>"
    "<Type>ForgeLevelUp</Type><Value>1</Value><RandomDraw>true</RandomDraw></Card>"
    "</Cards></CardDatabase>";

class CardScreensTest : public ::testing::Test {
  protected:
    // The batch lives until SetUp returns, so the manager's fields are filled and all three
    // screens are built inside it.
    void SetUp() override {
        Time::reset();
        Random::seed(5);
        SD::setStore(&store);
        Scene::Batch batch(scene);
        GameObject& managers = scene.CreateObject("Managers");
        manager = &managers.AddComponent<CardManager>();
        manager->dbFile = {"deck.xml", deck};
        manager->drawCosts = {0};
        manager->rules = {10, 10, 6, 40};

        draw = &buildDrawWindow(scene, managers).draw;
        deckList = &buildDeckList(scene, managers);
        drawnList = &buildDrawnList(scene, managers);
    }
    // The store is a member of the fixture, so SD has to let go of it before the fixture is
    // destroyed.
    void TearDown() override { SD::setStore(nullptr); }

    // Adding 0.5 before the cast rounds to the nearest step: 0.6 s gives 60 steps even if the
    // float product lands just below 60.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) scene.Step(0.01f);
    }

    // The rows a player can see, top to bottom: text and count.
    static std::vector<std::string> rows(const CardRows& rows) {
        std::vector<std::string> shown;
        for (GameObject* row : rows.itemParent->children()) {
            // Inactive rows are skipped here, so a test that cares about leftover rows must count
            // the children as well.
            if (!row->activeSelf()) continue;
            const auto* item = row->GetComponent<CardItem>();
            // Adding 0.0 turns a negative zero into a positive one, which keeps the first row from
            // printing as -0.000000.
            shown.push_back(item->labelDescription->shownText() + " x" + item->labelCount->text + " at " +
                            std::to_string(row->localPosition().y + 0.0f));
        }
        return shown;
    }

    MemorySaveStore store;
    Scene scene;
    CardManager* manager = nullptr;
    DeckOfBoonsDraw* draw = nullptr;
    CardList* deckList = nullptr;
    DrawCards* drawnList = nullptr;
};

TEST_F(CardScreensTest, TheDrawWindowShowsTheCardAndOffersTheTapOnlyOnceItHasTurned) {
    run(0.01f);
    EXPECT_FALSE(draw->window->activeSelf());
    manager->DrawCard("Buried Hoard");
    EXPECT_TRUE(draw->window->activeSelf());
    EXPECT_EQ(draw->labelCardName->shownText(), "BURIED HOARD");
    EXPECT_EQ(draw->labelCardDescription->shownText(), "A HOARD: 1.5K GOLD");
    EXPECT_EQ(draw->animator->currentFrame(), 0);
    // After the quarter second of waiting, 0.35 s of play remain: 0.35 x 8 = 2.8, so frame 2 is
    // showing.
    run(0.6f);
    EXPECT_EQ(draw->animator->currentFrame(), 2)
        << "the turn waits a quarter second, then plays from its start at eight frames a second";
    run(0.6f);
    EXPECT_FALSE(draw->tapWindow->activeSelf()) << "1.2 s after the draw";
    // Another draw now: the first turn must not show the tap layer at its 1.25 s.
    manager->DrawCard("Whetstone");
    EXPECT_EQ(draw->labelCardName->shownText(), "WHETSTONE");
    EXPECT_EQ(draw->animator->currentFrame(), 0);
    // A timer left over from the first draw would fire 0.05 s into this run. The second draw's own
    // 1.25 s is not reached until the next one.
    run(1.2f);
    EXPECT_FALSE(draw->tapWindow->activeSelf());
    run(0.1f);
    EXPECT_TRUE(draw->tapWindow->activeSelf());
    draw->Hide();
    EXPECT_FALSE(draw->window->activeSelf());
}

TEST_F(CardScreensTest, ListsShowPlainValuesAndNeverDoubleTheirRows) {
    run(0.01f);
    EXPECT_FALSE(deckList->window->activeSelf());
    manager->DrawCard("Buried Hoard");
    deckList->Show();
    deckList->Show();
    // One of the three hoards is drawn, so two remain. Rows lie 1.45 apart going down, and two of
    // them make the content height of 2.9.
    const std::vector<std::string> expected = {"A HOARD: 1500 GOLD x2 at 0.000000", "SHARP x1 at -1.450000"};
    EXPECT_EQ(rows(*deckList), expected);
    EXPECT_EQ(deckList->itemParent->children().size(), 2u) << "the old rows leave at once";
    EXPECT_FLOAT_EQ(deckList->scroll->contentHeight, 2.9f);
    run(0.01f);
    EXPECT_EQ(rows(*deckList), expected);

    // The deck list shows the moment it opened; the drawn list follows every draw while open.
    drawnList->Show();
    EXPECT_EQ(rows(*drawnList), (std::vector<std::string>{"A HOARD: 1500 GOLD x1 at 0.000000"}));
    manager->DrawCard("Buried Hoard");
    manager->DrawCard("Bell Upgrade");
    EXPECT_EQ(rows(*drawnList),
              (std::vector<std::string>{"A HOARD: 1500 GOLD x2 at 0.000000", "LOUDER x1 at -1.450000"}));
    EXPECT_EQ(rows(*deckList), expected);
}

// Three hoards and one whetstone use up the copies that can be drawn at random. Bell Upgrade was
// never drawn, yet it adds no row, because the deck list leaves out cards without RandomDraw.
TEST_F(CardScreensTest, AnEmptyDeckOpensAnEmptyList) {
    manager->DrawCard("Buried Hoard");
    manager->DrawCard("Buried Hoard");
    manager->DrawCard("Buried Hoard");
    manager->DrawCard("Whetstone");
    deckList->Show();
    EXPECT_TRUE(rows(*deckList).empty());
    EXPECT_FLOAT_EQ(deckList->scroll->contentHeight, 0);
}

}  // namespace
}  // namespace gf

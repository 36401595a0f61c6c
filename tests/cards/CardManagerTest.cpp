/*
 * Tests how cards are priced, paid for, drawn and saved, and which deck lists the rules reject.
 * The fixture turns a card list into XML, builds a scene with a gold manager and a card manager
 * over an in-memory save, and raises the shop's purchase channel as a tap would. Ears records the
 * gold and draw channels in one sequence, so the order of announcements can be compared, while the
 * balance is read back from the save. The deck rules are checked on plain card lists, without a
 * scene.
 */
#include "cards/CardManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GoldManager.h"
#include "core/SD.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"

namespace gf {
namespace {

using Counts = IntDictionary;

// The deck's two named cards and three random ones; "Out of Cards" first, as the rules want.
const std::vector<Card> smallDeck = {
    {0, "Out of Cards", "Spent.", 2, CardType::Gold, 7, false},
    {1, "Bell Upgrade", "Ring.", 1, CardType::BellUpgrade, 1, false},
    {2, "Nugget", "{value} gold.", 2, CardType::Gold, 1500, true},
    {3, "Whetstone", "+{value} level.", 1, CardType::ForgeLevelUp, 1, true},
    {4, "Blank", "Nothing.", 0, CardType::None, 0, true},
};

// Nothing is escaped, so a card's name and description must not hold characters such as < or &.
std::string fileOf(const std::vector<Card>& cards) {
    std::string text = "<CardDatabase><Cards>";
    for (const Card& c : cards)
        text += "<Card><ID>" + std::to_string(c.ID) + "</ID><Name>" + c.Name + "</Name><Description>" +
                c.Description + "</Description><Amount>" + std::to_string(c.Amount) + "</Amount><Type>" +
                toString(c.Type) + "</Type><Value>" + std::to_string(c.Value) + "</Value><RandomDraw>" +
                (c.RandomDraw ? "true" : "false") + "</RandomDraw></Card>";
    return text + "</Cards></CardDatabase>";
}

// Subscribes when built and belongs to the fixture, so one instance hears the scenes a test starts
// one after another. Both channels share one list; cards() tells them apart by the "gold " prefix,
// which no test card's name may begin with.
struct Ears {
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    Ears() {
        subscriptions.listen<&Ears::Gold>(GoldManager::onGoldUpdated, this);
        subscriptions.listen<&Ears::Drawn>(CardManager::onDraw, this);
    }
    void Gold(int value) { heard.push_back("gold " + std::to_string(value)); }
    void Drawn(const Card& card) { heard.push_back(card.Name); }
    std::vector<std::string> cards() const {
        std::vector<std::string> names;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        for (const std::string& h : heard)
            if (h.rfind("gold ", 0) != 0) names.push_back(h);
        return names;
    }
};

class CardManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::seed(3);
        SD::setStore(&store);
    }
    void TearDown() override {
        // The scene goes first, so nothing destroyed with it can find the store already detached.
        scene.reset();
        SD::setStore(nullptr);
    }

    // May be called again within a test: it replaces the scene and overwrites the balance but
    // leaves the saved card counts, so the new manager carries on from them.
    CardManager& start(const std::string& file, std::vector<int> costs = {100, 200, 300}, int gold = 0) {
        SD::Save(SD::KEY_GOLD, gold);
        scene = std::make_unique<Scene>();
        // Held until start returns, by which time the fields below are set. Tests read the cost
        // and the loading log right after that, without a step.
        Scene::Batch batch(*scene);
        GameObject& managers = scene->CreateObject("Managers");
        managers.AddComponent<GoldManager>();
        auto& cards = managers.AddComponent<CardManager>();
        // The first part is the name that load errors quote, the second the list itself.
        cards.dbFile = {"deck.xml", file};
        cards.drawCosts = std::move(costs);
        cards.rules = {10, 10, 6, 40};
        manager = &cards;
        return cards;
    }
    void step() { scene->Step(1.0f / 60); }
    // Goes through the channel instead of calling a draw directly, so the price check and the
    // payment are tested too.
    void tapDraw() { ChannelTestAccess::raise(ShopContentChannels::onCardPurchase); }
    // A missing key reads as -1, which sets it apart from an empty purse.
    int gold() const { return SD::Load(SD::KEY_GOLD, -1); }

    MemorySaveStore store;
    std::unique_ptr<Scene> scene;
    CardManager* manager = nullptr;
    Ears ears;
};

TEST_F(CardManagerTest, FirstDrawIsTheBellThenRandomCardsAtRisingPricesUntilTheDeckIsSpent) {
    CardManager& cards = start(fileOf(smallDeck), {100, 200, 300}, 100000);
    step();
    std::vector<int> prices;
    // A cost below 0 is how the manager says the deck is spent.
    while (cards.GetCost() >= 0) {
        // The deck holds 2 + 1 + 2 + 1 + 0 = 6 copies, and each paid draw takes one.
        EXPECT_EQ(cards.CardsLeft(), 6 - static_cast<int>(prices.size()));
        prices.push_back(cards.GetCost());
        const std::size_t before = ears.cards().size();
        tapDraw();
        ASSERT_EQ(ears.cards().size(), before + 1) << "a paid draw must yield exactly one card";
    }
    // Three prices serve six draws: past the end of the list the last one repeats.
    EXPECT_EQ(prices, (std::vector<int>{100, 200, 300, 300, 300, 300}));
    EXPECT_EQ(cards.CardsLeft(), 0);
    const std::vector<std::string> drawn = ears.cards();
    EXPECT_EQ(drawn.front(), "Bell Upgrade");
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Nugget"), 2);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Whetstone"), 1);
    // Out of Cards is not drawn at random, so its two copies wait until the three random ones are
    // gone.
    EXPECT_EQ(std::vector<std::string>(drawn.end() - 2, drawn.end()),
              (std::vector<std::string>{"Out of Cards", "Out of Cards"}));
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Blank"), 0);

    // Spent: a tap takes nothing, whatever the balance.
    const int before = gold();
    tapDraw();
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(ears.cards().size(), drawn.size());
    // Saved in the order of first draws.
    Counts heard;
    // Adds one under the ID of each card heard, so the entries arise in the order of first draws,
    // bell first. The search result is used unchecked, which needs each drawn name to be in
    // smallDeck.
    for (const std::string& name : drawn)
        ++heard[std::find_if(smallDeck.begin(), smallDeck.end(), [&](const Card& c) {
                    return c.Name == name;
                })->ID];
    EXPECT_EQ(SD::LoadDictionary(SD::KEY_CARDS, {}), heard);
    EXPECT_EQ(cards.DrawnCards().front().Name, "Bell Upgrade");
}

TEST_F(CardManagerTest, APurchaseNeedsThePriceAndAnnouncesTheBalanceBeforeTheCard) {
    start(fileOf(smallDeck), {100}, 99);
    step();
    tapDraw();
    // With 99 against a price of 100, nothing may be announced or saved.
    EXPECT_TRUE(ears.heard.empty());
    EXPECT_FALSE(SD::Exists(SD::KEY_CARDS));

    // The same ears go on listening. They are still empty here, so what they hold below comes from
    // this purchase alone.
    start(fileOf(smallDeck), {100}, 100);
    step();
    tapDraw();
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"gold 0", "Bell Upgrade"}));
    EXPECT_EQ(gold(), 0);
}

TEST_F(CardManagerTest, CountsFromTheSaveSetThePriceAndWhatTheListsShow) {
    // Card 99 is in no list: it counts towards the price but shows nowhere.
    SD::SaveDictionary(SD::KEY_CARDS, {{1, 1}, {99, 2}, {2, 2}});
    CardManager& cards = start(fileOf(smallDeck), {10, 20, 30, 40, 50, 60});
    // The saved counts 1 + 2 + 2 make five draws, so the sixth price is due. Without card 99 it
    // would be the fourth, 40.
    EXPECT_EQ(cards.GetCost(), 60);
    std::vector<std::string> left;
    for (const Card& card : cards.CardsInDeck())
        left.push_back(card.Name + " " + std::to_string(card.Amount));
    // The amounts are the copies left. The bell and Nugget are used up and drop out, Out of Cards
    // is not shown although both its copies remain, and Blank stays with the 0 it was listed with.
    EXPECT_EQ(left, (std::vector<std::string>{"Whetstone 1", "Blank 0"}));
    std::vector<std::string> drawn;
    for (const Card& card : cards.DrawnCards())
        drawn.push_back(card.Name + " " + std::to_string(card.Amount));
    // Here the amount is the number of copies drawn, not the number left.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Bell Upgrade 1", "Nugget 2"}));

    SD::SaveDictionary(SD::KEY_CARDS, {{1, 1}, {2, 2}, {3, 1}, {0, 2}});
    // 1 + 2 + 1 + 2 uses up all six copies, so there is no next price.
    EXPECT_EQ(start(fileOf(smallDeck)).GetCost(), -1);
}

TEST_F(CardManagerTest, DrawsByNameIgnoreCaseAndStopAtTheLastCopy) {
    LogCapture log;
    CardManager& cards = start(fileOf(smallDeck));
    // The balance is 0, so a draw by name asks for no payment.
    cards.DrawCard("bell upgrade");
    cards.DrawCard("BELL UPGRADE");
    cards.DrawCard("Nobody");
    EXPECT_EQ(ears.cards(), (std::vector<std::string>{"Bell Upgrade"}));
    EXPECT_TRUE(log.contains("[CardManager] Drew card Bell Upgrade"));
    EXPECT_TRUE(log.contains("[CardManager] Failed to draw card Bell Upgrade, none left"));
    // An unknown name is passed over without a log line, unlike a known card with no copies left.
    EXPECT_FALSE(log.contains("Nobody"));
}

TEST_F(CardManagerTest, StartLogsTheDeck) {
    SD::SaveDictionary(SD::KEY_CARDS, {{2, 1}, {99, 4}});
    // Capturing begins before start, because the lines looked for are written while the deck
    // loads.
    LogCapture log;
    start(fileOf(smallDeck));
    EXPECT_TRUE(log.contains("[CardManager] Loaded 5 cards"));
    EXPECT_TRUE(log.contains("[CardManager] Total Draws: 6"));
    // One Nugget and four of card 99, which counts although it is in no list; the six total draws
    // are the copies listed.
    EXPECT_TRUE(log.contains("[CardManager] Cards drawn: 5"));
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(CardManagerTest, ABrokenListPlaysAnEmptyDeckAndKeepsTheSavedDraws) {
    SD::SaveDictionary(SD::KEY_CARDS, {{1, 1}, {2, 1}});
    LogCapture log;
    CardManager& cards =
        start("<CardDatabase>\n<Cards><Card><ID>x</ID></Card></Cards></CardDatabase>", {10}, 1000);
    step();
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("[CardManager] deck.xml: line 2, column 14: <ID> holds \"x\""));
    EXPECT_EQ(cards.GetCost(), -1);
    // Neither a paid tap nor a direct random draw may yield a card or touch the 1000 gold.
    tapDraw();
    cards.DrawRandomCard(0);
    EXPECT_EQ(gold(), 1000);
    EXPECT_TRUE(ears.cards().empty());
    EXPECT_EQ(SD::LoadDictionary(SD::KEY_CARDS, {}), (Counts{{1, 1}, {2, 1}}));
}

TEST_F(CardManagerTest, WithNoManagerTheLedgerSellsNothing) {
    start(fileOf(smallDeck), {10}, 1000);
    step();
    scene.reset();
    EXPECT_EQ(CardManager::Instance, nullptr);
    // The store outlives the first scene, so this ledger starts from the same 1000 gold and is the
    // only one left to hear the tap.
    auto other = std::make_unique<Scene>();
    other->CreateObject("Ledger").AddComponent<GoldManager>();
    other->Step(1.0f / 60);
    tapDraw();
    EXPECT_EQ(gold(), 1000);
}

TEST(DeckRulesTest, EveryBreachIsNamed) {
    const DeckRules rules{6, 12, 6, 30};
    struct Case {
        const char* fault;
        std::vector<Card> cards;
        const char* breach;
    };
    // These two make a deck that meets the rules on named cards; most cases add a card to them,
    // and the others drop, reorder or alter one.
    const Card out{0, "Out of Cards", "", 1, CardType::None, 0, false};
    const Card bell{1, "Bell Upgrade", "", 1, CardType::BellUpgrade, 0, false};
    // Worked sums: 4 copies of 2 levels add 8. A row counts as 10 mines, so with the 2 of the
    // other card it makes 12. A description is measured with its value filled in: 6 + 10 + 16 = 32
    // characters. The lower-case bell is still found by name, so its breach is the type and not a
    // missing card.
    const std::vector<Case> cases = {
        {"no bell", {out}, "no \"Bell Upgrade\" card"},
        {"bell of another type",
         {out, {1, "bell upgrade", "", 1, CardType::Gold, 0, false}},
         "type BellUpgrade"},
        {"two named bells",
         {out, {1, "Bell Upgrade", "", 2, CardType::BellUpgrade, 0, false}},
         "type BellUpgrade"},
        {"no out", {bell}, "no \"Out of Cards\" card"},
        {"out not first", {bell, out}, "must come first"},
        {"out at random", {{0, "Out of Cards", "", 1, CardType::None, 0, true}, bell}, "must come first"},
        {"repeated id", {out, bell, {1, "Twin", "", 1, CardType::None, 0, true}}, "repeats an ID"},
        {"no name", {out, bell, {2, "", "", 1, CardType::None, 0, true}}, "card 2 has no name"},
        {"negative amount", {out, bell, {2, "Debt", "", -1, CardType::None, 0, true}}, "negative amount"},
        {"unreachable", {out, bell, {2, "Hidden", "", 1, CardType::Gold, 5, false}}, "can never come out"},
        {"levels", {out, bell, {2, "Anvil", "", 4, CardType::ForgeLevelUp, 2, true}}, "add 8 forge levels"},
        {"mines",
         {out,
          bell,
          {2, "Row", "", 1, CardType::RowUnlock, 0, true},
          {3, "Two", "", 1, CardType::DwarfUnlock, 2, true}},
         "unlock up to 12 mines"},
        {"ability out of range",
         {out, bell, {2, "Seventh", "", 1, CardType::AbilityUnlock, 6, true}},
         "which no entry sells"},
        {"ability twice",
         {out,
          bell,
          {2, "A", "", 1, CardType::AbilityUnlock, 3, true},
          {3, "B", "", 1, CardType::AbilityUnlock, 3, true}},
         "grants ability 3 a second time"},
        {"long text",
         {out, bell, {2, "Long", "Worth {value} gold and more!!", 1, CardType::Gold, 1000000000, true}},
         "description of 32 characters"},
        {"not ascii", {out, bell, {2, "Fancy", "Caf\xC3\xA9", 1, CardType::None, 0, true}}, "beyond ASCII"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> breaches = rules.check(c.cards);
        // One matching breach is enough, since a deck may break other rules as well.
        const bool named = std::any_of(breaches.begin(), breaches.end(), [&](const std::string& b) {
            return b.find(c.breach) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.fault << ": " << ::testing::PrintToString(breaches);
    }
    // A valid deck must give no breach at all, or a check that always complained would pass the
    // cases above.
    EXPECT_TRUE(rules.check({out, bell, {2, "Row", "{value}", 1, CardType::RowUnlock, 0, true}}).empty());
}

}  // namespace
}  // namespace gf

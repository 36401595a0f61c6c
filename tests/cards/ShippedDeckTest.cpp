/*
 * Checks the card list that ships with the game by loading the real mining scene. One test holds
 * the list against the limits and the font it depends on; the other buys cards until none is left
 * and compares the draws with the amounts in the list. A counter in the fixture listens to the
 * manager's draw channel across all the scenes that a test loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "cards/CardManager.h"
#include "cards/CardText.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "scene/MiningScene.h"
#include "scene/SceneTest.h"
#include "scene/ShippedCardList.h"
#include "scene/art/PixelFont.h"
#include "util/RT.h"

namespace gf {
namespace {

// The subscription is declared last, so the map and the total exist before a draw can be heard and
// outlive the listening when the counter is destroyed.
struct DrawCounter {
    std::map<std::int32_t, int> draws;
    int total = 0;
    Subscriptions heard;
    DrawCounter() { heard.listen<&DrawCounter::Drawn>(CardManager::onDraw, this); }
    void Drawn(const Card& card) {
        ++draws[card.ID];
        ++total;
    }
};

class ShippedDeckTest : public SceneTest {
  protected:
    ShippedDeckTest() : SceneTest(1) {}

    DrawCounter counter;
};

TEST_F(ShippedDeckTest, TheBuiltInListKeepsEveryRuleOfTheDeck) {
    // The capture has to exist before the scene loads, since the messages it checks are written
    // during loading.
    LogCapture log;
    SceneManager::LoadNow(miningSceneName);
    const CardManager& cards = *CardManager::Instance;
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0);
    EXPECT_TRUE(log.contains("[CardManager] Loaded 18 cards"));
    // The rules know the scene: the master's levels and the mines are where the limits come from.
    EXPECT_EQ(cards.rules.forgeLevels, 389);
    EXPECT_EQ(cards.rules.mineSlots, 100);
    // The two checks together demand strictly rising costs: is_sorted alone would accept 5, 5, and
    // adjacent_find rejects equal neighbours.
    EXPECT_TRUE(std::is_sorted(cards.drawCosts.begin(), cards.drawCosts.end()));
    EXPECT_EQ(std::adjacent_find(cards.drawCosts.begin(), cards.drawCosts.end()), cards.drawCosts.end());

    // Every character a card shows has a glyph in the label font.
    for (const Card& card : CardDatabase::Load(shippedCardList()).Cards)
        for (const std::string& text : {CardText::plain(card), CardText::shorthand(card), card.Name})
            for (char c : text)
                EXPECT_TRUE(c == ' ' || pixelFontCharacters.find(RT::ToUpperAscii(std::string(1, c))[0]) !=
                                            std::string_view::npos)
                    << card.Name << ": '" << c << "'";
}

TEST_F(ShippedDeckTest, TheWholeDeckPlaysOutForEverySeed) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // Store, counter, seed and gold are all set before the scene loads, so each seed starts as
        // a new game. The gold stays below the 32-bit maximum of 2,147,483,647.
        store = {};
        counter.draws.clear();
        counter.total = 0;
        Random::seed(seed);
        SD::Save(SD::KEY_GOLD, 2'000'000'000);
        SceneManager::LoadNow(miningSceneName);
        SceneManager::Step(frame);
        CardManager& cards = *CardManager::Instance;
        int paid = 0;
        while (cards.GetCost() >= 0) {
            // Stops the test if the cost never turns negative, which would otherwise loop forever.
            ASSERT_LT(paid, 1000);
            const int before = counter.total;
            ChannelTestAccess::raise(ShopContentChannels::onCardPurchase);
            // Checked after each purchase, so a purchase that draws nothing or draws twice fails
            // at once, with its number, instead of only upsetting the totals.
            ASSERT_EQ(counter.total, before + 1) << "paid draw " << paid;
            ++paid;
        }
        // -1 exactly when spent: every copy of the list came out, each card exactly its amount.
        const CardDatabase& list = CardDatabase::Load(shippedCardList());
        int copies = 0;
        for (const Card& card : list.Cards) {
            copies += card.Amount;
            // The map yields 0 for an ID that was never drawn, so a card that never came out fails
            // here too.
            EXPECT_EQ(counter.draws[card.ID], card.Amount) << card.Name;
        }
        EXPECT_EQ(paid, copies);
        SceneManager::Unload();
    }
}

}  // namespace
}  // namespace gf

/*
 * Checks the gold ledger from outside: events are raised on the channels it listens to, and the
 * tests compare the balance it saves, the number of writes and the announcements it makes. Most
 * cases sit in tables of a starting balance, an event and the expected log, each run on a new
 * ledger. The others cover the start, the developer keys and the switching on and off. Store,
 * scene and listener are shared within a test, so the helpers clear counts and logs between cases.
 */
#include "core/GoldManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Card.h"
#include "core/SD.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"

namespace gf {
namespace {

constexpr std::int32_t maxGold = std::numeric_limits<std::int32_t>::max();

// Counts the writes, so that a refused request can be told from one that saved the same balance.
class CountingStore final : public SaveStore {
  public:
    int puts = 0;
    void put(const std::string& key, const SaveValue& value) override {
        ++puts;
        _inner.put(key, value);
    }
    std::optional<SaveValue> get(const std::string& key) const override { return _inner.get(key); }
    bool exists(const std::string& key) const override { return _inner.exists(key); }
    void remove(const std::string& key) override { _inner.remove(key); }

  private:
    MemorySaveStore _inner;
};

// Writes every announcement of the ledger into one log, so that their order shows.
struct LedgerEars {
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    LedgerEars() {
        subscriptions.listen<&LedgerEars::Gold>(GoldManager::onGoldUpdated, this);
        subscriptions.listen<&LedgerEars::Forge>(GoldManager::onForgeMasterUpgrade, this);
        subscriptions.listen<&LedgerEars::Skin>(GoldManager::onSkinPurchased, this);
        subscriptions.listen<&LedgerEars::Ability>(GoldManager::onAbilityPurchased, this);
        subscriptions.listen<&LedgerEars::Dorf>(GoldManager::onDorfPurchased, this);
    }
    void Gold(int value) {
        heard.push_back("gold " + std::to_string(value) + " saved " +
                        std::to_string(SD::Load(SD::KEY_GOLD, -1)));
    }
    void Forge(int levels) { heard.push_back("forge " + std::to_string(levels)); }
    void Skin(int index) { heard.push_back("skin " + std::to_string(index)); }
    void Ability(int index) { heard.push_back("ability " + std::to_string(index)); }
    void Dorf(int index, bool last) {
        heard.push_back("dorf " + std::to_string(index) + (last ? " last" : ""));
    }
};

using Strings = std::vector<std::string>;

using Happening = std::function<void()>;

// This builder and those below raise nothing yet. They capture their arguments by value and raise
// when called, because the tables are filled before the ledger of a case exists.
Happening buyDorf(int index, int price, bool last) {
    return [=] { ChannelTestAccess::raise(BuyDorfDialogueChannels::onPurchase, index, price, last); };
}
Happening buyForgeLevel(int price) {
    return [=] { ChannelTestAccess::raise(BuyForgeMasterDialogueChannels::onPurchase, price); };
}
Happening buySkin(int index, int price) {
    return [=] { ChannelTestAccess::raise(ShopContentChannels::onSkinPurchase, index, price); };
}
Happening buyAbility(int index, int price) {
    return [=] { ChannelTestAccess::raise(AbilityItemChannels::onUnlock, index, price); };
}
Happening bankIngot(int value) {
    return [=] { ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, value); };
}
Happening watchAd(AdID id, int inventory) {
    // Only the ad's kind and the third value vary between cases. For an idle reward that third
    // value is the gold paid out.
    return [=] { ChannelTestAccess::raise(AdManagerChannels::onAdWatched, id, 2.0f, inventory, 120); };
}
Happening resume(int gold) {
    return [=] { ChannelTestAccess::raise(IdleManagerChannels::onResume, 3.5f, gold); };
}
Happening drawCard(CardType type, std::int32_t value) {
    return [=] {
        Card drawn;
        drawn.Type = type;
        drawn.Value = value;
        ChannelTestAccess::raise(CardManagerChannels::onDraw, drawn);
    };
}

// An empty log means that the event must be refused or ignored, and runCases then expects no write
// either.
struct LedgerCase {
    const char* name;
    std::int32_t balance;
    Happening happening;
    Strings heard;
};

class GoldManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override { SD::setStore(nullptr); }

    // A ledger that has started on the given saved balance; the write counter starts from zero.
    GoldManager& startWith(std::int32_t balance) {
        SD::Save(SD::KEY_GOLD, balance);
        GoldManager& ledger = scene.CreateObject("Ledger").AddComponent<GoldManager>();
        scene.Step(0);
        store.puts = 0;
        return ledger;
    }

    std::int32_t saved() { return SD::Load(SD::KEY_GOLD, -1); }

    // Each case on a fresh ledger: a refused request must neither save nor announce anything.
    void runCases(const std::vector<LedgerCase>& cases) {
        for (const LedgerCase& c : cases) {
            SCOPED_TRACE(c.name);
            GoldManager& ledger = startWith(c.balance);
            ears.heard.clear();
            c.happening();
            EXPECT_EQ(ears.heard, c.heard);
            if (c.heard.empty()) {
                EXPECT_EQ(saved(), c.balance);
            }
            // Accepted events write exactly once, even where the balance stays the same, as with a
            // free ability or an empty offline payout.
            EXPECT_EQ(store.puts, c.heard.empty() ? 0 : 1);
            // The old ledger has to be gone before the next case, or two of them would answer the
            // same event. The step after Destroy lets the removal take effect.
            scene.Destroy(ledger.gameObject());
            scene.Step(0);
        }
    }

    CountingStore store;
    Scene scene;
    LedgerEars ears;
};

TEST_F(GoldManagerTest, StartsFromTheSavedBalanceWithoutAnnouncingIt) {
    startWith(1234);
    scene.Step(0.1f);
    EXPECT_TRUE(ears.heard.empty());
    EXPECT_EQ(store.puts, 0);
    // The deposit proves that the saved balance was really taken over: 1234 + 6 = 1240.
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 6);
    EXPECT_EQ(ears.heard, Strings{"gold 1240 saved 1240"});
}

// A price equal to the balance is still covered: 500 - 500 leaves 0, while 499 is refused. The
// gold entry always precedes the confirmation, so whoever hears the confirmation finds the payment
// already saved.
TEST_F(GoldManagerTest, PaysCoveredPurchasesBeforeConfirmingAndDropsShortOnesSilently) {
    runCases({
        {"mine at exactly the balance", 500, buyDorf(7, 500, false), {"gold 0 saved 0", "dorf 7"}},
        {"mine one short", 499, buyDorf(7, 500, false), {}},
        {"last mine of a row", 900, buyDorf(9, 400, true), {"gold 500 saved 500", "dorf 9 last"}},
        {"forge level", 1000, buyForgeLevel(250), {"gold 750 saved 750", "forge 1"}},
        {"forge level short", 249, buyForgeLevel(250), {}},
        {"skin", 80, buySkin(3, 80), {"gold 0 saved 0", "skin 3"}},
        {"skin short", 79, buySkin(3, 80), {}},
        {"ability", 60, buyAbility(2, 50), {"gold 10 saved 10", "ability 2"}},
        {"ability short", 49, buyAbility(2, 50), {}},
        {"free ability on an empty purse", 0, buyAbility(4, 0), {"gold 0 saved 0", "ability 4"}},
    });
}

// Sums that would pass 2,147,483,647 stop there instead of wrapping to a negative balance. The
// card case passes the limit by exactly one: 69 below it, plus 70. At the top a deposit changes
// nothing but is still saved and announced. Ingots of zero or less are dropped, whereas an offline
// payout of zero is announced.
TEST_F(GoldManagerTest, PaysRewardsAndDepositsAndSaturatesAtTheTopOfTheRange) {
    const std::string top = "gold 2147483647 saved 2147483647";
    runCases({
        {"ingot", 100, bankIngot(250), {"gold 350 saved 350"}},
        {"empty ingot", 100, bankIngot(0), {}},
        {"negative ingot", 100, bankIngot(-5), {}},
        {"idle-reward ad", 100, watchAd(AdID::IdleReward, 300), {"gold 400 saved 400"}},
        {"boost ad", 100, watchAd(AdID::TwoMinBoost, 0), {}},
        {"offline payout", 100, resume(40), {"gold 140 saved 140"}},
        {"empty offline payout still announced", 100, resume(0), {"gold 100 saved 100"}},
        {"gold card", 100, drawCard(CardType::Gold, 70), {"gold 170 saved 170"}},
        {"other card", 100, drawCard(CardType::ForgeLevelUp, 1), {}},
        {"ingot past the top", maxGold - 5, bankIngot(10), {top}},
        {"ingot at the top", maxGold, bankIngot(maxGold), {top}},
        {"ad past the top", maxGold - 1, watchAd(AdID::IdleReward, 300), {top}},
        {"offline payout past the top", 2'000'000'000, resume(2'000'000'000), {top}},
        {"card past the top", maxGold - 69, drawCard(CardType::Gold, 70), {top}},
    });
}

// Z adds 10,000, X 1,000,000 and C 100,000,000. They are pressed as C, Z, X but handled as Z, X,
// C: 5 becomes 10005, then 1010005, then 101010005.
TEST_F(GoldManagerTest, DeveloperKeysEachAddAndSaveInTheirOrderOncePerPress) {
    startWith(5);
    Input::pressKey(Key::C);
    Input::pressKey(Key::Z);
    Input::pressKey(Key::X);
    scene.Step(0.1f);
    EXPECT_EQ(ears.heard, (Strings{"gold 10005 saved 10005", "gold 1010005 saved 1010005",
                                   "gold 101010005 saved 101010005"}));
    // A step with no new press adds nothing, so a key counts once and does not repeat.
    scene.Step(0.1f);
    EXPECT_EQ(ears.heard.size(), 3u);
    Input::pressKey(Key::X);
    scene.Step(0.1f);
    EXPECT_EQ(ears.heard.back(), "gold 102010005 saved 102010005");
}

// The first C leaves the balance 50,000,000 below the maximum, and the second would overshoot by
// as much. The purchase then spends the whole maximum, showing that a saturated balance is an
// ordinary one.
TEST_F(GoldManagerTest, DeveloperKeysSaturateAndTheSaturatedBalanceStillPays) {
    startWith(maxGold - 150'000'000);
    Input::pressKey(Key::C);
    scene.Step(0.1f);
    Input::pressKey(Key::C);
    scene.Step(0.1f);
    EXPECT_EQ(saved(), maxGold);
    buyForgeLevel(maxGold)();
    EXPECT_EQ(ears.heard.back(), "forge 1");
    EXPECT_EQ(saved(), 0);
}

// The ledger's eight incoming channels. The log listener subscribes to none of them, so each count
// comes from the ledger alone. A channel added to the ledger belongs here too, and the 8 in the
// test below changes with it.
std::vector<std::size_t> ledgerListenerCounts() {
    return {ConveyorBeltChannels::onDeposit.listenerCount(),
            BuyDorfDialogueChannels::onPurchase.listenerCount(),
            BuyForgeMasterDialogueChannels::onPurchase.listenerCount(),
            ShopContentChannels::onSkinPurchase.listenerCount(),
            AbilityItemChannels::onUnlock.listenerCount(),
            AdManagerChannels::onAdWatched.listenerCount(),
            IdleManagerChannels::onResume.listenerCount(),
            CardManagerChannels::onDraw.listenerCount()};
}

TEST_F(GoldManagerTest, HearsItsChannelsOnlyWhileEnabled) {
    GoldManager& ledger = startWith(100);
    // The parentheses matter: they make eight elements of value 1, where braces would make a
    // vector of the two numbers 8 and 1.
    EXPECT_EQ(ledgerListenerCounts(), std::vector<std::size_t>(8, 1));
    ledger.gameObject().SetActive(false);
    EXPECT_EQ(ledgerListenerCounts(), std::vector<std::size_t>(8, 0));
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 1);
    EXPECT_TRUE(ears.heard.empty());

    // Only the second deposit counts: 100 becomes 101, not 102, so what was raised while the
    // ledger was off is lost and not caught up later.
    ledger.gameObject().SetActive(true);
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 1);
    EXPECT_EQ(ears.heard, Strings{"gold 101 saved 101"});
}

}  // namespace
}  // namespace gf

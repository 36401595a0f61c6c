#include "scene/Autoplayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/StateSummary.h"
#include "cards/CardManager.h"
#include "core/Channels.h"
#include "engine/AdsService.h"
#include "engine/WallClock.h"
#include "forge/ForgeMaster.h"
#include "mining/DwarfManager.h"
#include "platform/SimulatedAdsService.h"
#include "scene/SceneTest.h"
#include "scene/SkinCatalogue.h"
#include "shop/AbilityItem.h"

namespace gf {
namespace {

// Follows the gold: what the coffer and the gold cards paid in, and what everything bought cost at the
// moment it was bought. It hears each purchase before the scene's own listeners grant it, so the prices
// it reads are the ones paid.
struct GoldBook {
    const std::optional<MiningControls>& controls;  // of the scene as it stands, rebuilt on a reset
    std::int64_t paidIn = 0;
    std::int64_t spent = 0;
    int levelsBought = 0;
    int minesBought = 0;
    int levelsGiven = 0;  // by cards
    int minesGiven = 0;
    int cardsBought = 0;
    int abilitiesBought = 0;
    int skinsBought = 0;
    Subscriptions heard;

    explicit GoldBook(const std::optional<MiningControls>& controls) : controls(controls) {
        heard.listen<&GoldBook::Deposit>(ConveyorBeltChannels::onDeposit, this);
        heard.listen<&GoldBook::Mine>(GoldManagerChannels::onDorfPurchased, this);
        heard.listen<&GoldBook::Level>(GoldManagerChannels::onForgeMasterUpgrade, this);
        heard.listen<&GoldBook::Draw>(GoldManagerChannels::onCardPurchased, this);
        heard.listen<&GoldBook::Ability>(GoldManagerChannels::onAbilityPurchased, this);
        heard.listen<&GoldBook::Skin>(GoldManagerChannels::onSkinPurchased, this);
        heard.listen<&GoldBook::Card>(CardManagerChannels::onDraw, this);
    }
    void Deposit(int value) {
        if (value > 0) paidIn += value;
    }
    void Mine(int index, bool) {
        spent += DwarfManager::Instance->PriceFor(index);
        ++minesBought;
    }
    // The price of leaving the level the master is at.
    void Level(int) {
        spent += controls->forgeMaster.GetComponent<ForgeMaster>()->LevelUpCost();
        ++levelsBought;
    }
    void Draw(int) {
        spent += CardManager::Instance->GetCost();
        ++cardsBought;
    }
    void Ability(int index) {
        spent += controls->shop.abilities[static_cast<std::size_t>(index)].item.cost;
        ++abilitiesBought;
    }
    void Skin(int index) {
        spent += skinOffers[static_cast<std::size_t>(index)].cost;
        ++skinsBought;
    }
    void Card(const gf::Card& card) {
        const int next = DwarfManager::Instance->nextIndex();
        const int left = static_cast<int>(DwarfManager::Instance->mines().size()) - next;
        if (card.Type == CardType::Gold) paidIn += card.Value;
        if (card.Type == CardType::ForgeLevelUp) levelsGiven += card.Value;
        if (card.Type == CardType::DwarfUnlock) minesGiven += std::min(card.Value, left);
        if (card.Type == CardType::RowUnlock) minesGiven += std::min(10 - next % 10, left);
    }
};

class AutoplayTest : public SceneTest {
  protected:
    void autoplay(double seconds) {
        for (long i = std::lround(seconds / frame); i > 0; --i) {
            SceneManager::Step(frame);
            player.update(Time::time(), *controls);
        }
    }
    Autoplayer player;
};

TEST_F(AutoplayTest, FromANewGameItLevelsTheForgeAndFillsTheFirstRowWithEveryGoldPieceAccountedFor) {
    GoldBook book{controls};
    load();
    autoplay(3600);
    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(s.forgeLevel, 1 + book.levelsBought + book.levelsGiven);
    EXPECT_EQ(s.ownedMines, 1 + book.minesBought + book.minesGiven);
    EXPECT_GT(s.forgeLevel, 1);
    EXPECT_GT(s.ownedMines, 10);
    EXPECT_EQ(book.paidIn, book.spent + s.gold);
    EXPECT_GT(book.cardsBought, 0);
    EXPECT_EQ(s.cardsLeft, 34 - book.cardsBought);
    // It closed every dialog it opened.
    EXPECT_FALSE(controls->buyDialog.window.activeSelf());
    EXPECT_FALSE(controls->upgradeDialog.window.activeSelf());
}

// Some hours in, the steady player has bought from every counter of the shop and wears what it bought.
TEST_F(AutoplayTest, OverSixHoursItDrawsCardsAndBuysAbilitiesAndACostume) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "hours of play are for the normal build";
#endif
    GoldBook book{controls};
    load();
    autoplay(6 * 3600);
    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_GT(book.cardsBought, 5);
    EXPECT_GT(book.abilitiesBought, 0);
    EXPECT_GT(book.skinsBought, 0);
    EXPECT_EQ(s.skin, 0) << "the cheapest costume, worn once bought";
    EXPECT_EQ(book.paidIn, book.spent + s.gold);
    EXPECT_EQ(s.cardsLeft, 34 - book.cardsBought);
    EXPECT_FALSE(controls->shop.window.activeSelf());
    EXPECT_FALSE(controls->shop.cardWindow.activeSelf());
}

// While the forge falls behind the train it saves for the next level instead of buying mines.
TEST_F(AutoplayTest, WhileTheForgeFallsBehindItSavesForTheNextLevel) {
    GoldBook book{controls};
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(15, true));
    SD::SaveDictionary(SD::KEY_CARDS, {{0, 34}});  // a spent deck: only the forge and the mines want the gold
    load();
    autoplay(40);
    ASSERT_GT(SD::Load(SD::KEY_FORGE, 0), 100) << "fifteen mines bury a first-level forge in gold";
    // Enough for many mines, not yet for the level's 400.
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 300);
    const int minesBefore = book.minesBought;
    while (book.levelsBought == 0 && Time::time() < 1800) autoplay(1);
    EXPECT_EQ(book.levelsBought, 1);
    EXPECT_EQ(book.minesBought, minesBefore);
}

// A forge that keeps up lifts its stock with every cart and empties it again: no level is bought for it,
// however rich the player, until the master works without a pause.
TEST_F(AutoplayTest, AForgeThatKeepsUpIsNotLevelledUntilItFallsBehind) {
    GoldBook book{controls};
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(100, true));
    SD::SaveDictionary(SD::KEY_CARDS, {{0, 34}});
    for (int i = 0; i < 6; ++i) SD::Save(SD::KEY_ABILITY[i], true);
    for (int i = 0; i < 5; ++i) SD::Save(SD::KEY_FMSKIN[i], true);
    SD::Save(SD::KEY_GOLD, 10'000'000);
    SD::Save(SD::KEY_FORGEMASTERLV, 300);
    load();
    // An ingot a frame at this level is far more than a full mine digs.
    auto& master = *controls->forgeMaster.GetComponent<ForgeMaster>();
    const float speed = master.speed;
    master.speed = speed / 1000;
    autoplay(300);
    EXPECT_GT(book.paidIn, 0) << "the forge had work";
    EXPECT_EQ(book.levelsBought, 0);
    master.speed = speed;
    autoplay(60);
    EXPECT_GT(book.levelsBought, 0);
}

// What the boosts and the ads teach it: with simulated ads, back from time away.
TEST_F(AutoplayTest, ItTakesTheGreetingsAdTheBoostAdsTheFullSpecialBarAndRingsTheBell) {
    struct Heard {
        std::vector<AdID> ads;
        int idle = 0, specials = 0, taps = 0;
        void Ad(AdID id, float, int inventory, int) {
            ads.push_back(id);
            if (id == AdID::IdleReward) idle += inventory;
        }
        void Resume(float, int gold) { idle += gold; }
        void Special(float, int, int) { ++specials; }
        void Tap(float, int, int) { ++taps; }
    } heard;
    Subscriptions listening;
    listening.listen<&Heard::Ad>(AdManagerChannels::onAdWatched, &heard);
    listening.listen<&Heard::Resume>(IdleManagerChannels::onResume, &heard);
    listening.listen<&Heard::Special>(MiningSpecialChannels::onBoost, &heard);
    listening.listen<&Heard::Tap>(MiningSpecialChannels::onTap, &heard);
    SimulatedAdsService ads({"TwoMinBoost", "IdleReward"});
    AdsService::install(&ads);
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(10, true));
    useHeadlessClock(639'000'000'000'000'000, 7.5);
    load();

    autoplay(30);
    EXPECT_EQ(heard.idle, 110) << "the greeting's ad pays the time away once more";
    EXPECT_FALSE(controls->idleDialog.window.activeSelf());
    autoplay(600);
    EXPECT_EQ(std::count(heard.ads.begin(), heard.ads.end(), AdID::IdleReward), 1);
    EXPECT_GE(std::count(heard.ads.begin(), heard.ads.end(), AdID::TwoMinBoost), 2);
    EXPECT_EQ(heard.specials, 1);
    EXPECT_GE(heard.taps, 10);

    SceneManager::Unload();
    AdsService::install(nullptr);
    WallClock::override({});
}

}  // namespace
}  // namespace gf

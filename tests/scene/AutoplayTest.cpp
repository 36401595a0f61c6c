#include "scene/Autoplayer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/StateSummary.h"
#include "core/Channels.h"
#include "mining/DwarfManager.h"
#include "scene/SceneTest.h"
#include "scene/SkinCatalogue.h"

namespace gf {
namespace {

// Follows the gold: what the coffer paid in, and what the mines and the forge levels bought cost.
struct GoldBook {
    std::int64_t paidIn = 0;
    std::int64_t spentOnMines = 0;
    int levelsBought = 0;
    int minesBought = 0;

    GoldBook() {
        ConveyorBeltChannels::onDeposit.Subscribe<&GoldBook::Deposit>(this);
        GoldManagerChannels::onDorfPurchased.Subscribe<&GoldBook::Mine>(this);
        GoldManagerChannels::onForgeMasterUpgrade.Subscribe<&GoldBook::Level>(this);
    }
    ~GoldBook() {
        ConveyorBeltChannels::onDeposit.Unsubscribe<&GoldBook::Deposit>(this);
        GoldManagerChannels::onDorfPurchased.Unsubscribe<&GoldBook::Mine>(this);
        GoldManagerChannels::onForgeMasterUpgrade.Unsubscribe<&GoldBook::Level>(this);
    }
    void Deposit(int value) {
        if (value > 0) paidIn += value;
    }
    void Mine(int index, bool) {
        spentOnMines += DwarfManager::Instance->PriceFor(index);
        ++minesBought;
    }
    void Level(int) { ++levelsBought; }

    // Levels are bought one after another from the first, each at the price of leaving it.
    std::int64_t spentOnLevels() const {
        std::int64_t sum = 0;
        for (int level = 1; level <= levelsBought; ++level) sum += forgeLevelPrice(level);
        return sum;
    }
};

class AutoplayTest : public SceneTest {
  protected:
    void autoplay(double seconds) {
        for (long i = std::lround(seconds / frame); i > 0; --i) {
            SceneManager::Step(frame);
            player.update(Time::time());
        }
    }
    Autoplayer player;
};

TEST_F(AutoplayTest, FromANewGameItLevelsTheForgeAndFillsTheFirstRowWithEveryGoldPieceAccountedFor) {
    GoldBook book;
    load();
    autoplay(3600);
    StateSummary s = StateSummary::read(*SceneManager::active());
    EXPECT_EQ(s.forgeLevel, 1 + book.levelsBought);
    EXPECT_EQ(s.ownedMines, 1 + book.minesBought);
    EXPECT_GT(s.forgeLevel, 1);
    EXPECT_GT(s.ownedMines, 10);
    EXPECT_EQ(book.paidIn, book.spentOnMines + book.spentOnLevels() + s.gold);
    // It closed every dialog it opened.
    EXPECT_FALSE(object("Buy Dwarf Window").activeSelf());
    EXPECT_FALSE(object("Forge Master Window").activeSelf());
}

// While the forge falls behind the train it saves for the next level instead of buying mines.
TEST_F(AutoplayTest, WhileTheForgeFallsBehindItSavesForTheNextLevel) {
    GoldBook book;
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(15, true));
    load();
    autoplay(40);
    ASSERT_GT(SD::Load(SD::KEY_FORGE, 0), 100) << "fifteen mines bury a first-level forge in gold";
    // Enough for many mines, not yet for the level's 2,400.
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 2000);
    const int minesBefore = book.minesBought;
    while (book.levelsBought == 0 && Time::time() < 1800) autoplay(1);
    EXPECT_EQ(book.levelsBought, 1);
    EXPECT_EQ(book.minesBought, minesBefore);
}

}  // namespace
}  // namespace gf

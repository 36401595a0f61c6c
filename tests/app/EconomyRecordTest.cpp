/*
 * Feeds an economy record with deposits, purchases and saved values, and checks the samples and
 * purchase marks it keeps. The record is driven by afterFrame, which gets the running game time in
 * seconds, while gold and forge level reach it through the save store.
 */
#include "app/EconomyRecord.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/SaveStore.h"

namespace gf {
namespace {

class EconomyRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override { SD::setStore(nullptr); }

    // Frames of a sixtieth of a second, with what the coffer takes in each game second.
    void play(EconomyRecord& record, int seconds, int coinsPerSecond) {
        for (int s = 0; s < seconds; ++s)
            for (int f = 1; f <= 60; ++f) {
                // Deposits fall in the middle of a second, well away from the whole seconds at
                // which samples are taken.
                if (f == 30) ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, coinsPerSecond);
                record.afterFrame(++frames / 60.0);
            }
    }

    MemorySaveStore store;
    // Carries on across calls to play, so a second call continues the clock: after 30 seconds the
    // next frame is 1801 / 60.
    long frames = 0;
};

TEST_F(EconomyRecordTest, SamplesEachSecondWithTheLastMinutesIncomeAndMarksEachPurchase) {
    EconomyRecord record;
    SD::Save(SD::KEY_GOLD, 250);
    play(record, 30, 10);
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    ChannelTestAccess::raise(GoldManagerChannels::onForgeMasterUpgrade, 1);
    SD::Save(SD::KEY_FORGEMASTERLV, 1);
    play(record, 60, 40);
    ChannelTestAccess::raise(GoldManagerChannels::onCardPurchased, 1);
    ChannelTestAccess::raise(GoldManagerChannels::onSkinPurchased, 2);
    ChannelTestAccess::raise(GoldManagerChannels::onAbilityPurchased, 0);
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, -5);  // not income

    const auto& samples = record.samples();
    // One sample per second, 30 + 60. Index i holds second i + 1, so samples[29] is the last one
    // before the purchases.
    ASSERT_EQ(samples.size(), 90u);
    EXPECT_EQ(samples[29].incomePerSecond, 10) << "the first minute averages over the seconds it has";
    // The level reads one above the saved number: nothing saved gives 1, a saved 1 gives 2.
    EXPECT_EQ(samples[29].forgeLevel, 1);
    EXPECT_EQ(samples[29].gold, 250);
    // (30 * 10 + 30 * 40) / 60 = 25.
    EXPECT_EQ(samples[59].incomePerSecond, 25) << "30 s at 10 and 30 s at 40";
    EXPECT_EQ(samples[89].incomePerSecond, 40) << "only the last minute counts";
    EXPECT_EQ(samples[89].forgeLevel, 2);

    using Purchase = EconomyRecord::Purchase;
    const Purchase kinds[] = {Purchase::Mine, Purchase::ForgeLevel, Purchase::Card, Purchase::Skin,
                              Purchase::Ability};
    ASSERT_EQ(record.purchases().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(record.purchases()[i].kind, kinds[i]);
    // A purchase takes the time of the last frame before it, here 30 and 90 seconds.
    EXPECT_NEAR(record.purchases()[0].seconds, 30, 1e-6);
    EXPECT_NEAR(record.purchases()[4].seconds, 90, 1e-6);
}

TEST_F(EconomyRecordTest, ATamperedTopLevelAndAHugeIncomeStayInRange) {
    EconomyRecord record;
    SD::Save(SD::KEY_FORGEMASTERLV, INT32_MAX);
    // Two such deposits add up to more than 32 bits hold, though their average over two seconds
    // fits again. The level must not wrap when one is added to it.
    play(record, 2, INT32_MAX);
    EXPECT_EQ(record.samples().back().forgeLevel, INT32_MAX);
    EXPECT_EQ(record.samples().back().incomePerSecond, INT32_MAX);
}

TEST_F(EconomyRecordTest, ALongRunThinsItsSamplesEvenlyInsteadOfGrowingWithoutEnd) {
    EconomyRecord record;
    const int seconds = 3 * static_cast<int>(EconomyRecord::samplesKept) + 5;
    for (int s = 1; s <= seconds; ++s) record.afterFrame(s);
    const auto& samples = record.samples();
    ASSERT_LT(samples.size(), EconomyRecord::samplesKept);
    ASSERT_GT(samples.size(), EconomyRecord::samplesKept / 4);
    // At 4 seconds apart, a run of about three times samplesKept leaves some three quarters of
    // samplesKept, inside both bounds above.
    for (std::size_t i = 1; i < samples.size(); ++i)
        ASSERT_EQ(samples[i].seconds - samples[i - 1].seconds, 4) << i;
    EXPECT_GE(samples.back().seconds, seconds - 4);
}

}  // namespace
}  // namespace gf

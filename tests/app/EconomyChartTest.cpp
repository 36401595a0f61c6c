#include "app/EconomyChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/PixelCount.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "scene/art/Palette.h"

namespace gf {
namespace {

// An hour whose gold climbs to 10K with one forge level bought halfway.
class EconomyChartTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override { SD::setStore(nullptr); }

    void playAnHour(EconomyRecord& record) {
        for (int s = 1; s <= 3600; ++s) {
            SD::Save(SD::KEY_GOLD, s * 10000 / 3600);
            if (s == 1800) ChannelTestAccess::raise(GoldManagerChannels::onForgeMasterUpgrade, 1);
            ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 3);
            record.afterFrame(s);
        }
    }

    MemorySaveStore store;
};

TEST_F(EconomyChartTest, DrawsTheRunInThePaletteWithThePurchaseWhereItHappened) {
    EconomyRecord record;
    playAnHour(record);
    const Image chart = drawEconomyChart(record);
    ASSERT_EQ(chart.width, 1200);
    ASSERT_EQ(chart.height, 860);
    std::set<std::uint32_t> foreign;
    for (std::uint32_t pixel : chart.pixels)
        if (std::find(pal::all.begin(), pal::all.end(), pixel) == pal::all.end()) foreign.insert(pixel);
    EXPECT_TRUE(foreign.empty()) << foreign.size() << " colours from outside the palette";

    // The gold rises from the bottom left of its panel to the top right; the income runs flat.
    EXPECT_GT(countPixels(chart, 120, 200, 200, 300, pal::goldLight), 0);
    EXPECT_EQ(countPixels(chart, 120, 70, 200, 150, pal::goldLight), 0);
    EXPECT_GT(countPixels(chart, 1100, 70, 1160, 150, pal::goldLight), 0);
    EXPECT_GT(countPixels(chart, 120, 330, 1160, 560, pal::greenLight), 500);
    // The level bought halfway: a tick in the forge row of the strip, at the middle of the time axis.
    EXPECT_GT(countPixels(chart, 635, 755, 645, 771, pal::ember), 10);
    EXPECT_EQ(countPixels(chart, 120, 755, 600, 771, pal::ember), 0);
}

TEST_F(EconomyChartTest, AnEmptyRunStillDrawsItsFrame) {
    EconomyRecord record;
    const Image chart = drawEconomyChart(record);
    EXPECT_GT(countPixels(chart, 0, 0, chart.width, chart.height, pal::night), 100'000);
}

}  // namespace
}  // namespace gf

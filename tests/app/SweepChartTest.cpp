#include "app/SweepChart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/PixelCount.h"
#include "scene/art/Palette.h"

namespace gf {
namespace {

// Two seeds an hour long: one rich, one poor, the rich one buying a forge level halfway.
std::vector<SeedTimeline> twoSeeds() {
    std::vector<SeedTimeline> seeds = {{1, {}}, {2, {}}};
    for (int minute = 1; minute <= 60; ++minute) {
        seeds[0].rows.push_back({minute * 60.0, "income", "coffer", 6000, 100'000});
        seeds[1].rows.push_back({minute * 60.0, "income", "coffer", 60, 100});
        if (minute == 30) seeds[0].rows.push_back({1800, "purchase", "forge_level", 500, 99'500});
    }
    return seeds;
}

TEST(SweepChartTest, DrawsTheRangeBetweenTheSeedsAndEveryPurchaseWhereItHappened) {
    const Image chart = drawSweepChart(twoSeeds());
    for (std::uint32_t pixel : chart.pixels)
        ASSERT_NE(std::find(pal::all.begin(), pal::all.end(), pixel), pal::all.end());
    // The gold's band spans 100 to 100K, its median halfway up the log scale; the income's band too.
    EXPECT_GT(countPixels(chart, 600, 100, 700, 300, pal::bronze), 5000);
    EXPECT_GT(countPixels(chart, 600, 100, 700, 300, pal::goldLight), 50);
    EXPECT_GT(countPixels(chart, 600, 380, 700, 580, pal::greenDark), 5000);
    // The level bought halfway: a tick in the forge strip at the middle of the time axis, and none else.
    EXPECT_GT(countPixels(chart, 635, 645, 645, 661, pal::ember), 10);
    EXPECT_EQ(countPixels(chart, 120, 645, 630, 661, pal::ember), 0);
}

TEST(SweepChartTest, NoSeedsStillDrawsItsFrame) {
    const Image chart = drawSweepChart({});
    EXPECT_GT(countPixels(chart, 0, 0, chart.width, chart.height, pal::night), 100'000);
}

}  // namespace
}  // namespace gf

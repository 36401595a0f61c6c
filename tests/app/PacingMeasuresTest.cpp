#include "app/PacingMeasures.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

// Two and a half hours: a first level at minute 3, a grant worth an hour of the income before it, a
// purchase gap of 70 minutes, and everything owned at the end.
SeedTimeline aRun() {
    SeedTimeline t{4, {}};
    for (int minute = 1; minute <= 150; ++minute) {
        const std::int64_t income = minute <= 60 ? 600 : 1200;  // 10 a second, then 20
        t.rows.push_back({minute * 60.0, "income", "coffer", income, 0});
        if (minute == 3) t.rows.push_back({180, "purchase", "forge_level", 400, 0});
        if (minute == 10) t.rows.push_back({600.5, "purchase", "mine", 10, 0});
        if (minute == 30) t.rows.push_back({1800.5, "grant", "card", 36'000, 0});
        if (minute == 80) t.rows.push_back({4800.5, "purchase", "card", 1000, 0});
    }
    t.rows.push_back({9000, "complete", "everything", 0, 0});
    return t;
}

TEST(PacingMeasuresTest, ReadsTheMeasuresOfARunFromItsTimeline) {
    const SeedPacing p = measurePacing(aRun());
    ASSERT_TRUE(p.firstForgeLevel);
    EXPECT_DOUBLE_EQ(*p.firstForgeLevel, 180);
    // From minute 10 to minute 80, a little longer than from then to the end of the run.
    EXPECT_DOUBLE_EQ(p.longestWait, 4200);
    ASSERT_EQ(p.hourlyIncome.size(), 2u) << "the half hour at the end is no hour";
    EXPECT_DOUBLE_EQ(p.hourlyIncome[0], 36'000);
    EXPECT_DOUBLE_EQ(p.hourlyIncome[1], 72'000);
    // 36,000 against half an hour of 10 a second.
    EXPECT_DOUBLE_EQ(p.largestGrantShare, 2.0);
    EXPECT_DOUBLE_EQ(p.largestGrantAt, 1800.5);
    ASSERT_TRUE(p.complete);
    EXPECT_DOUBLE_EQ(*p.complete, 9000);
}

// The wait from the last purchase of the first four hours counts up to hour four, whether the next
// purchase comes after it or never.
TEST(PacingMeasuresTest, AWaitRunningPastTheFourthHourCountsUpToIt) {
    for (const bool boughtLater : {true, false}) {
        SCOPED_TRACE(boughtLater);
        SeedTimeline t{1, {}};
        t.rows.push_back({600, "purchase", "mine", 10, 0});
        t.rows.push_back({3600, "purchase", "mine", 20, 0});
        if (boughtLater) t.rows.push_back({5 * 3600.0, "purchase", "mine", 30, 0});
        t.rows.push_back({6 * 3600.0, "income", "coffer", 100, 0});
        EXPECT_DOUBLE_EQ(measurePacing(t).longestWait, 3 * 3600.0);
    }
}

TEST(PacingMeasuresTest, TheTableGivesTheMedianTheWorstSeedAndEverySeed) {
    SeedTimeline never = aRun();
    never.seed = 5;
    std::erase_if(never.rows,
                  [](const TimelineRow& r) { return r.what == "forge_level" || r.kind == "complete"; });
    const std::string table =
        pacingTable({measurePacing(aRun()), measurePacing(aRun()), measurePacing(never)});
    EXPECT_NE(table.find("| first forge level bought (minute) | 3.0 | never | 3.0, 3.0, never |"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("| growth of hour 2 over hour 1 | 2.00 | 2.00 | 2.00, 2.00, 2.00 |"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("| growth of hour 3 over hour 2 | n/a | n/a | n/a, n/a, n/a |"), std::string::npos)
        << table;
}

}  // namespace
}  // namespace gf

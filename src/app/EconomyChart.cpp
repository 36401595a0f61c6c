/*
 * Turns a finished economy record into one image. A first pass over the samples finds the largest
 * gold, income and level, because the scales must be fixed before anything is plotted. Frames and
 * grids go down next, then a single walk along the pixel columns draws the three curves, and last
 * come the purchase strips and the time axis. Later paint covers earlier paint, so the order of
 * the calls matters.
 */
#include "app/EconomyChart.h"

#include <algorithm>
#include <string>

#include "app/ChartPainter.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

using Panel = ChartPainter::Panel;
using LogScale = ChartPainter::LogScale;
constexpr int height = 860;
constexpr int left = ChartPainter::left, right = ChartPainter::right;
// Panels, strips and axis are stacked by hand in pixel rows that grow downwards, so making one
// taller means moving those below it and perhaps raising the canvas height.
constexpr Panel goldPanel{70, 300, "GOLD"};
constexpr Panel incomePanel{330, 560, "INCOME PER SECOND"};
constexpr Panel levelPanel{590, 710, "FORGE LEVEL"};
constexpr int stripTop = 735, stripRow = 20;
// Four strips of 20 rows from 735 end at 815, and the gap of 8 puts the axis at 823, 37 rows above
// the canvas's foot. The 4 has to match the number of strip rows drawn below.
constexpr int axisTop = stripTop + 4 * stripRow + 8;

// Strip labels and purchase marks both take their colour from here, so they agree. Skins and
// abilities share one colour because they share the shop strip.
std::uint32_t colourOf(EconomyRecord::Purchase kind) {
    switch (kind) {
        case EconomyRecord::Purchase::Mine:
            return pal::azure;
        case EconomyRecord::Purchase::ForgeLevel:
            return pal::ember;
        case EconomyRecord::Purchase::Card:
            return pal::lavender;
        case EconomyRecord::Purchase::Skin:
        case EconomyRecord::Purchase::Ability:
            return pal::rose;
    }
    return pal::mist;
}

}  // namespace

Image drawEconomyChart(const EconomyRecord& record) {
    const auto& samples = record.samples();
    // The last sample's time is the chart's full width. An empty record gets one second instead of
    // zero, and its panels are still drawn, without curves.
    ChartPainter painter(height, samples.empty() ? 1.0 : samples.back().seconds);
    Canvas& c = painter.canvas();
    const double total = painter.total();

    double mostGold = 0, mostIncome = 0;
    // Starts at 1, the lowest level a sample holds, so the level axis has a label even without
    // samples.
    int topLevel = 1;
    for (const auto& s : samples) {
        mostGold = std::max<double>(mostGold, s.gold);
        mostIncome = std::max<double>(mostIncome, s.incomePerSecond);
        topLevel = std::max(topLevel, s.forgeLevel);
    }
    const LogScale goldScale(mostGold), incomeScale(mostIncome);

    int mines = 0, levels = 0, cards = 0, shop = 0;
    for (const auto& m : record.purchases()) {
        if (m.kind == EconomyRecord::Purchase::Mine) ++mines;
        if (m.kind == EconomyRecord::Purchase::ForgeLevel) ++levels;
        if (m.kind == EconomyRecord::Purchase::Card) ++cards;
        if (m.kind == EconomyRecord::Purchase::Skin || m.kind == EconomyRecord::Purchase::Ability) ++shop;
    }
    painter.text(left, 22, "ECONOMY REPORT - " + ChartPainter::clock(total) + " OF GAME TIME",
                 pal::goldLight);
    const std::string tally = std::to_string(mines) + " MINES  " + std::to_string(levels) +
                              " FORGE LEVELS  " + std::to_string(cards) + " CARDS  " + std::to_string(shop) +
                              " SHOP";
    painter.textLeftOf(right, 22, tally, pal::mist);

    painter.frame(goldPanel);
    painter.frame(incomePanel);
    painter.frame(levelPanel);
    painter.logGrid(goldPanel, goldScale);
    painter.logGrid(incomePanel, incomeScale);
    // Level 1 sits on the panel's floor, the top level just under its title.
    auto levelY = [&](int level) {
        return levelPanel.bottom - 1 -
               (level - 1) * (levelPanel.bottom - levelPanel.top - 20) / std::max(1, topLevel - 1);
    };
    // Labels at least a line and a half apart.
    const int levelStep = std::max(1, (30 * (topLevel - 1) + levelPanel.bottom - levelPanel.top - 21) /
                                          (levelPanel.bottom - levelPanel.top - 20));
    // The step is rounded up: with a top level of 11 the levels stand 10 pixels apart, (300 + 99)
    // / 100 gives 3, and the labels are 1, 4, 7 and 10, 30 pixels apart.
    for (int level = 1; level <= topLevel; level += levelStep)
        painter.textLeftOf(left - 10, levelY(level) - 7, std::to_string(level), pal::pebble);

    // Column by column: the gold's whole range within it (it drops at every purchase), the income's
    // mean, the forge's level at its end.
    std::size_t i = 0;
    // Rows where the previous drawn column ended; -1 means nothing is drawn yet.
    int lastGoldY = -1, lastIncomeY = -1, lastLevelY = -1;
    for (int x = left; x < right && i < samples.size(); ++x) {
        // The last moment this column covers. Over 2080 seconds each of the 1040 columns takes 2
        // seconds, so the first holds the samples at 1 and 2.
        const double until = (x - left + 1) * total / ChartPainter::plotWidth;
        // These are pixel rows, so low is the bar's upper edge. Starting from the last column's
        // final row joins the bars into one curve; the first column starts from an inverted range
        // that its first sample replaces.
        int low = lastGoldY < 0 ? height : lastGoldY, high = lastGoldY < 0 ? 0 : lastGoldY;
        double incomeSum = 0;
        int count = 0, level = 0, endGoldY = 0;
        // The index i carries on from column to column, so a sample is counted once and the whole
        // walk stays linear in the number of samples.
        for (; i < samples.size() && samples[i].seconds <= until; ++i, ++count) {
            endGoldY = goldScale.y(goldPanel, samples[i].gold);
            low = std::min(low, endGoldY);
            high = std::max(high, endGoldY);
            incomeSum += samples[i].incomePerSecond;
            level = samples[i].forgeLevel;
        }
        // A run with fewer samples than columns leaves some columns empty. Skipping them avoids
        // dividing by zero below and keeps the last rows for the next column that has data.
        if (count == 0) continue;
        c.fill(x, low, 1, high - low + 1, pal::goldLight);
        // Only the closing row is carried over, not the whole range, so a dip inside this column
        // does not stretch the next bar.
        lastGoldY = endGoldY;
        const int incomeY = incomeScale.y(incomePanel, incomeSum / count);
        c.line(x - 1, lastIncomeY < 0 ? incomeY : lastIncomeY, x, incomeY, pal::greenLight);
        lastIncomeY = incomeY;
        const int atLevel = levelY(level);
        // The riser between two levels is drawn only on a change, which gives the curve its stair
        // shape.
        if (lastLevelY >= 0 && lastLevelY != atLevel) c.line(x, lastLevelY, x, atLevel, pal::ember);
        c.fill(x, atLevel - 1, 1, 2, pal::ember);
        lastLevelY = atLevel;
    }

    // The order here must match the row numbers chosen for the marks below. Skin stands in for the
    // whole shop row, since abilities have the same colour.
    const std::pair<const char*, EconomyRecord::Purchase> rows[] = {
        {"MINES", EconomyRecord::Purchase::Mine},
        {"FORGE", EconomyRecord::Purchase::ForgeLevel},
        {"CARDS", EconomyRecord::Purchase::Card},
        {"SHOP", EconomyRecord::Purchase::Skin}};
    for (int r = 0; r < 4; ++r)
        painter.strip(stripTop + r * stripRow, stripRow - 4, rows[r].first, colourOf(rows[r].second));
    for (const auto& m : record.purchases()) {
        const int row = m.kind == EconomyRecord::Purchase::Mine         ? 0
                        : m.kind == EconomyRecord::Purchase::ForgeLevel ? 1
                        : m.kind == EconomyRecord::Purchase::Card       ? 2
                                                                        : 3;
        const int x = painter.xOf(m.seconds);
        // A mark is one pixel wide, so purchases of one strip that fall in the same column show as
        // a single mark.
        c.fill(x, stripTop + row * stripRow, 1, stripRow - 4, colourOf(m.kind));
        // Each forge level bought also marks the gold it cost.
        if (m.kind == EconomyRecord::Purchase::ForgeLevel) c.fill(x, goldPanel.top, 1, 4, pal::ember);
    }
    painter.timeAxis(axisTop);
    return painter.image();
}

}  // namespace gf

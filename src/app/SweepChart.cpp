/*
 * Draws a sweep's timelines as one image. The rows of each seed are first sorted into per-minute
 * gold and income lists, spreadOf() reduces those to low, median and high per minute, and
 * drawSpread() paints them on a log scale. Purchases and completions skip that path and go
 * straight to the strips below, placed by their own times.
 */
#include "app/SweepChart.h"

#include <algorithm>
#include <string>

#include "app/ChartPainter.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

using Panel = ChartPainter::Panel;
using LogScale = ChartPainter::LogScale;
constexpr int chartHeight = 800;
constexpr int plotLeft = ChartPainter::left, plotRight = ChartPainter::right;
constexpr Panel goldSpreadPanel{70, 320, "GOLD"};
constexpr Panel incomeSpreadPanel{350, 600, "INCOME PER SECOND"};
constexpr int markTop = 625, markRowHeight = 20;

// One strip of marks: its label, its colour and the test that picks the timeline rows marked on
// it. The strip heights and the time axis follow from the length of the table, so a new entry
// moves the axis down by one row.
struct MarkRow {
    const char* label;
    std::uint32_t colour;
    bool (*holds)(const TimelineRow& row);
};
const MarkRow markRows[] = {
    {"MINES", pal::azure, [](const TimelineRow& r) { return r.kind == "purchase" && r.what == "mine"; }},
    {"FORGE", pal::ember,
     [](const TimelineRow& r) { return r.kind == "purchase" && r.what == "forge_level"; }},
    {"CARDS", pal::lavender, [](const TimelineRow& r) { return r.kind == "purchase" && r.what == "card"; }},
    {"SHOP", pal::rose,
     [](const TimelineRow& r) { return r.kind == "purchase" && (r.what == "skin" || r.what == "ability"); }},
    {"DONE", pal::greenLight, [](const TimelineRow& r) { return r.kind == "complete"; }},
};
constexpr int timeAxisTop = markTop + static_cast<int>(std::size(markRows)) * markRowHeight + 8;

// One figure of every seed at the end of each whole minute, as far as every seed went.
struct Spread {
    std::vector<double> low, median, high;
};

// Cuts every seed to the shortest one, so each minute compares the same number of values: lists of
// 10 and 7 minutes give 7. With no seeds, or one without any minutes, the spread is empty and
// front() is never reached on an empty list.
Spread spreadOf(const std::vector<std::vector<double>>& bySeed) {
    Spread s;
    std::size_t minutes = bySeed.empty() ? 0 : bySeed.front().size();
    for (const auto& seed : bySeed) minutes = std::min(minutes, seed.size());
    for (std::size_t m = 0; m < minutes; ++m) {
        std::vector<double> values;
        for (const auto& seed : bySeed) values.push_back(seed[m]);
        std::sort(values.begin(), values.end());
        s.low.push_back(values.front());
        s.high.push_back(values.back());
        const std::size_t n = values.size();
        // An even count takes the mean of the middle two: 1, 2, 4 and 10 give 3.
        s.median.push_back(n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
    }
    return s;
}

// Column by column: the range of the minutes within it as a band, the median at its end as a line; a
// column within a minute holds the minute's figures.
void drawSpread(ChartPainter& painter, const Panel& panel, const Spread& spread, std::uint32_t band,
                std::uint32_t line) {
    double largest = 0;
    for (double v : spread.high) largest = std::max(largest, v);
    const LogScale scale(largest);
    painter.logGrid(panel, scale);
    Canvas& c = painter.canvas();
    std::size_t m = 0;
    int lastY = -1;
    double low = -1, high = 0, median = 0;
    for (int x = plotLeft; x < plotRight && m < spread.median.size(); ++x) {
        // Game time at the column's right edge. The loop below takes each minute that starts
        // before it: with columns of 150 seconds the first takes minutes 0, 1 and 2, the second 3
        // and 4. With columns of 20 seconds, minute 0 fills three columns before minute 1 is
        // taken.
        const double until = (x - plotLeft + 1) * painter.total() / ChartPainter::plotWidth;
        // A column holds at least the minute it is in.
        const std::size_t from = m;
        for (; m < spread.median.size() && static_cast<double>(m) * 60 < until; ++m) {
            low = m == from ? spread.low[m] : std::min(low, spread.low[m]);
            high = m == from ? spread.high[m] : std::max(high, spread.high[m]);
            median = spread.median[m];
        }
        // Still -1 means no minute has been taken yet, so there is nothing to draw.
        if (low < 0) continue;
        const int top = scale.y(panel, high), bottom = scale.y(panel, low), y = scale.y(panel, median);
        // The extra pixel keeps the band visible where low and high fall on the same y.
        c.fill(x, top, 1, bottom - top + 1, band);
        c.line(x - 1, lastY < 0 ? y : lastY, x, y, line);
        lastY = y;
    }
}

}  // namespace

Image drawSweepChart(const std::vector<SeedTimeline>& seeds) {
    std::vector<std::vector<double>> gold, income;
    double total = 0;
    for (const SeedTimeline& seed : seeds) {
        // Each seed gets its lists before its rows are read, so one without income rows still
        // counts, as an empty list, and leaves both spreads empty.
        gold.emplace_back();
        income.emplace_back();
        for (const TimelineRow& row : seed.rows) {
            total = std::max(total, row.seconds);
            if (row.kind != "income") continue;
            gold.back().push_back(static_cast<double>(row.gold));
            // An income row holds a whole minute's gold, so 600 becomes 10 per second.
            income.back().push_back(static_cast<double>(row.amount) / 60);
        }
    }
    ChartPainter painter(chartHeight, total);
    std::string title = "SEED SWEEP - " + std::to_string(seeds.size()) + " SEEDS";
    if (!seeds.empty())
        title += " FROM " + std::to_string(seeds.front().seed) + " TO " + std::to_string(seeds.back().seed);
    painter.text(plotLeft, 22, title + " - " + ChartPainter::clock(painter.total()) + " OF GAME TIME",
                 pal::goldLight);
    painter.textLeftOf(plotRight, 22, "MEDIAN AND RANGE", pal::mist);

    painter.frame(goldSpreadPanel);
    painter.frame(incomeSpreadPanel);
    drawSpread(painter, goldSpreadPanel, spreadOf(gold), pal::bronze, pal::goldLight);
    drawSpread(painter, incomeSpreadPanel, spreadOf(income), pal::greenDark, pal::greenLight);

    for (std::size_t r = 0; r < std::size(markRows); ++r) {
        const int top = markTop + static_cast<int>(r) * markRowHeight;
        painter.strip(top, markRowHeight - 4, markRows[r].label, markRows[r].colour);
        // All seeds share the strip, so marks that fall on the same column cover one another.
        for (const SeedTimeline& seed : seeds)
            for (const TimelineRow& row : seed.rows)
                if (markRows[r].holds(row))
                    painter.canvas().fill(painter.xOf(row.seconds), top, 1, markRowHeight - 4, markRows[r].colour);
    }
    painter.timeAxis(timeAxisTop);
    return painter.image();
}

}  // namespace gf

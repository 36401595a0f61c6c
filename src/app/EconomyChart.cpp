/*
 * Draws a recorded run into one 1200 by 860 image. A first pass over the samples finds the largest
 * values, which fix the scales; then come the frames and grids, the curves, the purchase strip and
 * the time axis, each painted over what is already there. The curves are drawn column by column
 * while one index moves forward through the samples, so these must be in time order. Panels, strip
 * and ticks share the same left edge and plot width, which keeps a moment at the same x in all of
 * them.
 */
#include "app/EconomyChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/SpriteLibrary.h"
#include "scene/art/ArtBook.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"
#include "scene/art/PixelFont.h"
#include "util/RT.h"

namespace gf {

namespace {

constexpr int width = 1200, height = 860;
constexpr int left = 120, right = width - 40, plotWidth = right - left;
constexpr int textScale = 2;  // every font pixel a 2 x 2 square: readable beside a thin line

// Pixel rows grow downwards, so top is the smaller number and larger values are drawn nearer to
// it.
struct Panel {
    int top, bottom;
    const char* title;
};
constexpr Panel goldPanel{70, 300, "GOLD"};
constexpr Panel incomePanel{330, 560, "INCOME PER SECOND"};
constexpr Panel levelPanel{590, 710, "FORGE LEVEL"};
constexpr int stripTop = 735, stripRow = 20;
// Just below the four strip rows: 735 + 4 * 20 + 8 = 823, which leaves 37 pixels for the tick
// labels.
constexpr int axisTop = stripTop + 4 * stripRow + 8;

void text(Canvas& c, int x, int y, const std::string& shown, std::uint32_t colour) {
    for (char ch : RT::ToUpperAscii(shown)) {
        // A character without a glyph draws nothing but still advances x, in agreement with
        // textWidth, which only counts characters.
        if (const Image* glyph = SpriteLibrary::find(std::string("font_") + ch))
            for (int gy = 0; gy < glyph->height; ++gy)
                for (int gx = 0; gx < glyph->width; ++gx)
                    if (glyph->at(gx, gy) & 0xFFu)
                        c.fill(x + gx * textScale, y + gy * textScale, textScale, textScale, colour);
        x += pixelFontAdvance() * textScale;
    }
}

// Leaves out one scaled font pixel after the last character. An empty string therefore gives -2,
// not 0.
int textWidth(const std::string& shown) {
    return static_cast<int>(shown.size()) * pixelFontAdvance() * textScale - textScale;
}

// A log scale from 0 up to the first power of ten above the largest value, so stalls read as flat runs
// at any size of economy.
struct LogScale {
    int decades = 1;
    // A largest value of 999 stops at 3 decades, since 1000 < 1000 is false; 1000 itself needs a
    // fourth. An empty economy keeps 1 decade, so y never divides by zero.
    explicit LogScale(double largest) {
        while (decades < 12 && std::pow(10.0, decades) < largest + 1) ++decades;
    }
    // Adding 1 puts zero exactly on the floor, where log10(1) is 0, and negative values are drawn
    // there too. With 3 decades in the gold panel, 99 gives 2/3 of 230 pixels, rounded to 153, so
    // y is 300 - 153 = 147.
    int y(const Panel& p, double value) const {
        const double at = std::log10(std::max(value, 0.0) + 1) / decades;
        return p.bottom - static_cast<int>(std::lround(at * (p.bottom - p.top)));
    }
};

// The cap must come before the cast: with gold near the 32-bit limit the grid's top value is
// 10,000,000,000, which the integer type cannot hold.
std::string shortAmount(double value) {
    return RT::ShorthandInt(static_cast<std::int32_t>(std::min(value, 2'147'483'647.0)));
}

void frame(Canvas& c, const Panel& p) {
    c.fill(left, p.top, plotWidth, p.bottom - p.top, pal::night);
    c.border(left - 1, p.top - 1, plotWidth + 2, p.bottom - p.top + 2, pal::stone);
    text(c, left + 8, p.top + 6, p.title, pal::mist);
}

void logGrid(Canvas& c, const Panel& p, const LogScale& scale) {
    for (int d = 0; d <= scale.decades; ++d) {
        const double value = d == 0 ? 0 : std::pow(10.0, d);
        const int y = scale.y(p, value);
        // The lowest and highest values get a label only; lines are drawn for the decades between
        // them.
        if (d > 0 && d < scale.decades) c.fill(left, y, plotWidth, 1, pal::slate);
        const std::string label = shortAmount(value);
        text(c, left - 10 - textWidth(label), y - 7, label, pal::pebble);
    }
}

// The x of a moment of the run.
int xOf(double seconds, double total) {
    // Scaled to plotWidth - 1 so that the run's last moment falls on the last column, 120 + 1039 =
    // 1159, and not on the border. The total must not be zero; the caller keeps it at 1 or more.
    return left + static_cast<int>(std::lround(seconds / total * (plotWidth - 1)));
}

// Whole hours and whole minutes get the short forms: 3600 is 1H, 5400 is 1H30 and 600 is 10M.
// Under an hour anything else stays in seconds, so 90 is 90S; from an hour up, odd seconds are
// dropped.
std::string clock(double seconds) {
    const long s = std::lround(seconds);
    char shown[32];
    if (s % 3600 == 0 && s > 0)
        std::snprintf(shown, sizeof shown, "%ldH", s / 3600);
    else if (s >= 3600)
        std::snprintf(shown, sizeof shown, "%ldH%02ld", s / 3600, s / 60 % 60);
    else if (s % 60 == 0 && s > 0)
        std::snprintf(shown, sizeof shown, "%ldM", s / 60);
    else
        std::snprintf(shown, sizeof shown, "%ldS", s);
    return shown;
}

// Ticks at a round step that gives at most about a dozen marks.
double timeStep(double total) {
    // The first step that fits wins: an hour gives 3600 / 300 = 12 marks' worth, so ticks come
    // every five minutes.
    for (double step :
         {10.0, 30.0, 60.0, 300.0, 600.0, 900.0, 1800.0, 3600.0, 7200.0, 14400.0, 43200.0, 86400.0})
        if (total / step <= 12) return step;
    // Past twelve days the step is a whole number of days: 30 days need 2.5, rounded up to 3.
    return std::ceil(total / 12 / 86400.0) * 86400.0;
}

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
    buildArt();
    Canvas c(width, height);
    c.fill(0, 0, width, height, pal::ink);
    const auto& samples = record.samples();
    // At least one second, so an empty record still gets an axis and no position divides by zero.
    const double total = samples.empty() ? 1.0 : std::max(1.0, samples.back().seconds);

    double mostGold = 0, mostIncome = 0;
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
    text(c, left, 22, "ECONOMY REPORT - " + clock(total) + " OF GAME TIME", pal::goldLight);
    const std::string tally = std::to_string(mines) + " MINES  " + std::to_string(levels) +
                              " FORGE LEVELS  " + std::to_string(cards) + " CARDS  " + std::to_string(shop) +
                              " SHOP";
    text(c, right - textWidth(tally), 22, tally, pal::mist);

    frame(c, goldPanel);
    frame(c, incomePanel);
    frame(c, levelPanel);
    logGrid(c, goldPanel, goldScale);
    logGrid(c, incomePanel, incomeScale);
    // Level 1 sits on the panel's floor, the top level just under its title.
    auto levelY = [&](int level) {
        // With a top level of 5, each level climbs (120 - 20) / 4 = 25 pixels, so level 3 sits at
        // 709 - 50 = 659. A top level of 1 would divide by zero without the max.
        return levelPanel.bottom - 1 -
               (level - 1) * (levelPanel.bottom - levelPanel.top - 20) / std::max(1, topLevel - 1);
    };
    // Labels at least a line and a half apart.
    const int levelStep = std::max(1, (30 * (topLevel - 1) + levelPanel.bottom - levelPanel.top - 21) /
                                          (levelPanel.bottom - levelPanel.top - 20));
    // The step is a rounded-up division: with 11 levels, 10 pixels apart, it is 399 / 100 = 3, so
    // levels 1, 4, 7 and 10 are labelled 30 pixels apart.
    for (int level = 1; level <= topLevel; level += levelStep)
        text(c, left - 10 - textWidth(std::to_string(level)), levelY(level) - 7, std::to_string(level),
             pal::pebble);

    // Column by column: the gold's whole range within it (it drops at every purchase), the income's
    // mean, the forge's level at its end.
    std::size_t i = 0;
    // Minus one means that no column has been drawn yet, so there is nothing to join to.
    int lastGoldY = -1, lastIncomeY = -1, lastLevelY = -1;
    for (int x = left; x < right && i < samples.size(); ++x) {
        // The time at the column's right edge: a run of 2080 seconds puts two seconds into each of
        // the 1040 columns.
        const double until = (x - left + 1) * total / plotWidth;
        // Starting from the last column's final height joins the gold strokes into one curve.
        // Before the first column the range is inverted, so the first sample sets both ends.
        int low = lastGoldY < 0 ? height : lastGoldY, high = lastGoldY < 0 ? 0 : lastGoldY;
        double incomeSum = 0;
        int count = 0, level = 0, endGoldY = 0;
        for (; i < samples.size() && samples[i].seconds <= until; ++i, ++count) {
            endGoldY = goldScale.y(goldPanel, samples[i].gold);
            low = std::min(low, endGoldY);
            high = std::max(high, endGoldY);
            incomeSum += samples[i].incomePerSecond;
            level = samples[i].forgeLevel;
        }
        // In a short run many columns hold no sample; they draw nothing and leave the last heights
        // for the next one that does.
        if (count == 0) continue;
        c.fill(x, low, 1, high - low + 1, pal::goldLight);
        lastGoldY = endGoldY;
        const int incomeY = incomeScale.y(incomePanel, incomeSum / count);
        c.line(x - 1, lastIncomeY < 0 ? incomeY : lastIncomeY, x, incomeY, pal::greenLight);
        lastIncomeY = incomeY;
        const int atLevel = levelY(level);
        // A level change gets an upright stroke, which makes the curve a staircase.
        if (lastLevelY >= 0 && lastLevelY != atLevel) c.line(x, lastLevelY, x, atLevel, pal::ember);
        c.fill(x, atLevel - 1, 1, 2, pal::ember);
        lastLevelY = atLevel;
    }

    const std::pair<const char*, EconomyRecord::Purchase> rows[] = {
        {"MINES", EconomyRecord::Purchase::Mine},
        {"FORGE", EconomyRecord::Purchase::ForgeLevel},
        {"CARDS", EconomyRecord::Purchase::Card},
        {"SHOP", EconomyRecord::Purchase::Skin}};
    for (int r = 0; r < 4; ++r) {
        const int y = stripTop + r * stripRow;
        c.fill(left, y, plotWidth, stripRow - 4, pal::night);
        text(c, left - 10 - textWidth(rows[r].first), y + 1, rows[r].first, colourOf(rows[r].second));
    }
    for (const auto& m : record.purchases()) {
        const int row = m.kind == EconomyRecord::Purchase::Mine         ? 0
                        : m.kind == EconomyRecord::Purchase::ForgeLevel ? 1
                        : m.kind == EconomyRecord::Purchase::Card       ? 2
                                                                        : 3;
        // A purchase made after the last whole second lies beyond total and is pulled back onto
        // the last column.
        const int x = xOf(std::min(m.seconds, total), total);
        c.fill(x, stripTop + row * stripRow, 1, stripRow - 4, colourOf(m.kind));
        // Each forge level bought also marks the gold it cost.
        if (m.kind == EconomyRecord::Purchase::ForgeLevel) c.fill(x, goldPanel.top, 1, 4, pal::ember);
    }

    const double step = timeStep(total);
    for (double t = 0; t <= total + 0.5; t += step) {
        const int x = xOf(t, total);
        c.fill(x, axisTop - 4, 1, 4, pal::pebble);
        const std::string label = clock(t);
        // Centred on the tick, but kept 4 pixels inside the image so that the first and last
        // labels are not cut off.
        text(c, std::clamp(x - textWidth(label) / 2, 4, width - 4 - textWidth(label)), axisTop + 4, label,
             pal::pebble);
    }
    return c.image(0, 0);
}

}  // namespace gf

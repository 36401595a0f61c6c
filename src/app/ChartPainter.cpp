/*
 * Draws the parts of a chart onto one canvas: framed panels, a logarithmic value grid, label
 * strips, a time axis and text. LogScale::y turns a value into a row of a panel and xOf turns
 * seconds into a column, so whatever is placed through them lines up with the grid and the ticks.
 * Text is copied from glyph images in SpriteLibrary, which is why the art is built before the
 * canvas is made.
 */
#include "app/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/SpriteLibrary.h"
#include "scene/art/ArtBook.h"
#include "scene/art/Palette.h"
#include "scene/art/PixelFont.h"
#include "util/RT.h"

namespace gf {

namespace {
constexpr int textScale = 2;  // every font pixel a 2 x 2 square: readable beside a thin line

// Capped first, because a double beyond the int32 range has no defined conversion.
std::string shortAmount(double value) {
    return RT::ShorthandInt(static_cast<std::int32_t>(std::min(value, 2'147'483'647.0)));
}

// Ticks at a round step that gives at most about a dozen marks.
double timeStep(double total) {
    // An hour gives 3600 / 300 = 12, so a tick every five minutes; ten minutes gives one a minute.
    for (double step :
         {10.0, 30.0, 60.0, 300.0, 600.0, 900.0, 1800.0, 3600.0, 7200.0, 14400.0, 43200.0, 86400.0})
        if (total / step <= 12) return step;
    // Past twelve days the step is whole days: 30 days / 12 = 2.5, rounded up to 3.
    return std::ceil(total / 12 / 86400.0) * 86400.0;
}

Canvas paintedCanvas(int height) {
    buildArt();
    Canvas c(ChartPainter::width, height);
    c.fill(0, 0, ChartPainter::width, height, pal::ink);
    return c;
}
}  // namespace

// Raises decades until ten to that power covers largest + 1, with 12 as the limit: 999 needs 3,
// 1000 needs 4.
ChartPainter::LogScale::LogScale(double largest) {
    while (decades < 12 && std::pow(10.0, decades) < largest + 1) ++decades;
}

// The added 1 puts zero on the bottom edge, where a plain logarithm has no value. With 4 decades,
// 99 gives log10(100) / 4 = 0.5, half way up. Negative values count as zero.
int ChartPainter::LogScale::y(const Panel& p, double value) const {
    const double at = std::log10(std::max(value, 0.0) + 1) / decades;
    return p.bottom - static_cast<int>(std::lround(at * (p.bottom - p.top)));
}

// A total of at least one second keeps xOf from dividing by zero.
ChartPainter::ChartPainter(int height, double totalSeconds)
    : _canvas(paintedCanvas(height)), _total(std::max(1.0, totalSeconds)) {}

void ChartPainter::text(int x, int y, const std::string& shown, std::uint32_t colour) {
    for (char ch : RT::ToUpperAscii(shown)) {
        if (const Image* glyph = SpriteLibrary::find(std::string("font_") + ch))
            for (int gy = 0; gy < glyph->height; ++gy)
                for (int gx = 0; gx < glyph->width; ++gx)
                    if (glyph->at(gx, gy) & 0xFFu)
                        _canvas.fill(x + gx * textScale, y + gy * textScale, textScale, textScale, colour);
        // Advances even when no glyph was found, so the drawn text keeps to the width textWidth
        // computes.
        x += pixelFontAdvance() * textScale;
    }
}

int ChartPainter::textWidth(const std::string& shown) {
    return static_cast<int>(shown.size()) * pixelFontAdvance() * textScale - textScale;
}

void ChartPainter::textLeftOf(int x, int y, const std::string& shown, std::uint32_t colour) {
    text(x - textWidth(shown), y, shown, colour);
}

void ChartPainter::frame(const Panel& p) {
    _canvas.fill(left, p.top, plotWidth, p.bottom - p.top, pal::night);
    _canvas.border(left - 1, p.top - 1, plotWidth + 2, p.bottom - p.top + 2, pal::stone);
    text(left + 8, p.top + 6, p.title, pal::mist);
}

void ChartPainter::logGrid(const Panel& p, const LogScale& scale) {
    for (int d = 0; d <= scale.decades; ++d) {
        // The lowest mark stands for 0, not 1, since y() puts 0 at the bottom.
        const double value = d == 0 ? 0 : std::pow(10.0, d);
        const int y = scale.y(p, value);
        if (d > 0 && d < scale.decades) _canvas.fill(left, y, plotWidth, 1, pal::slate);
        textLeftOf(left - 10, y - 7, shortAmount(value), pal::pebble);
    }
}

void ChartPainter::strip(int top, int height, const std::string& label, std::uint32_t colour) {
    _canvas.fill(left, top, plotWidth, height, pal::night);
    textLeftOf(left - 10, top + 1, label, colour);
}

int ChartPainter::xOf(double seconds) const {
    // Scaled to plotWidth - 1 so the last second falls on the last column, not one past it.
    return left + static_cast<int>(std::lround(std::clamp(seconds, 0.0, _total) / _total * (plotWidth - 1)));
}

void ChartPainter::timeAxis(int top) {
    const double step = timeStep(_total);
    // The half second of slack keeps the final tick when the total falls just short of it, as
    // 3599.6 does of 3600.
    for (double t = 0; t <= _total + 0.5; t += step) {
        const int x = xOf(t);
        _canvas.fill(x, top - 4, 1, 4, pal::pebble);
        const std::string label = clock(t);
        // Centred under its tick but held 4 pixels inside the canvas, so the end labels are not
        // cut off.
        text(std::clamp(x - textWidth(label) / 2, 4, width - 4 - textWidth(label)), top + 4, label,
             pal::pebble);
    }
}

// Uses the shortest form that fits: 7200 is "2H", 5400 "1H30", 300 "5M", 90 "90S" and 0 "0S". From
// an hour on, odd seconds are dropped.
std::string ChartPainter::clock(double seconds) {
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

}  // namespace gf

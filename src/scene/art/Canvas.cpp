/*
 * Turns drawing calls into a row-by-row buffer of 32-bit colours and hands the finished picture to
 * SpriteLibrary. Shapes reach the buffer through set, which drops anything outside the edges;
 * outline alone builds a new buffer and swaps it in. Zero means empty throughout: a new canvas is
 * all zero, get answers zero beyond the edges, and paste and outline treat zero as unpainted.
 * Nothing is blended, so the order of calls is the layering.
 */
#include "scene/art/Canvas.h"

#include <cmath>
#include <cstdlib>

#include "engine/SpriteLibrary.h"

namespace gf {

Legend::Legend(std::initializer_list<std::pair<char, std::uint32_t>> entries) {
    for (const auto& [c, colour] : entries) {
        // A repeated character takes its last colour. The separate known flag lets a character
        // stand for colour 0, which erases pixels instead of skipping them.
        _colours[index(c)] = colour;
        _known[index(c)] = true;
    }
}

Legend Legend::with(std::initializer_list<std::pair<char, std::uint32_t>> entries) const {
    Legend copy = *this;
    for (const auto& [c, colour] : entries) {
        copy._colours[index(c)] = colour;
        copy._known[index(c)] = true;
    }
    return copy;
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, 0) {}

void Canvas::set(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * _width + x] = colour;
}

std::uint32_t Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

void Canvas::fill(int x, int y, int w, int h, std::uint32_t colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, colour);
}

void Canvas::border(int x, int y, int w, int h, std::uint32_t colour) {
    fill(x, y, w, 1, colour);
    fill(x, y + h - 1, w, 1, colour);
    fill(x, y, 1, h, colour);
    fill(x + w - 1, y, 1, h, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's walk, with dy held negative so that one error term serves both axes. From (0,0)
    // to (3,1) the error starts at 3 - 1 = 2, and the pixels are (0,0), (1,0), (2,1) and (3,1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        // Tested after painting, so a line whose ends coincide still gets its one pixel.
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, std::uint32_t colour) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // The half pixel tests each pixel at its centre, which keeps a shape around a
            // whole-number centre symmetric.
            const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) set(x, y, colour);
        }
}

void Canvas::ball(float cx, float cy, float rx, float ry, std::uint32_t dark, std::uint32_t mid,
                  std::uint32_t light) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            const float d = u * u + v * v;
            if (d > 1.0f) continue;
            // The root is the height of the ball's surface and needs the d > 1 check above to stay
            // real. The centre scores 0.5 and is mid; u = v = -0.5 scores about 0.95 and is light;
            // u = v = 0.5 scores about -0.25 and is dark.
            const float facing = -0.55f * u - 0.65f * v + 0.5f * std::sqrt(1.0f - d);
            set(x, y, facing > 0.55f ? light : facing > -0.05f ? mid : dark);
        }
}

void Canvas::draw(int x, int y, std::span<const std::string_view> rows, const Legend& legend) {
    // Rows may differ in length, and an empty row paints nothing but still takes up a line.
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            const char c = rows[j][i];
            if (legend.knows(c)) set(x + static_cast<int>(i), y + static_cast<int>(j), legend.colour(c));
        }
}

void Canvas::paste(const Canvas& other, int x, int y) {
    for (int j = 0; j < other._height; ++j)
        for (int i = 0; i < other._width; ++i)
            if (const std::uint32_t c = other.get(i, j); c != 0) set(x + i, y + j, c);
}

void Canvas::outline(std::uint32_t colour) {
    // Neighbours are read from the old pixels while the ring goes into a copy. Writing in place
    // would make each new ring pixel count as painted and spread the colour across the canvas.
    std::vector<std::uint32_t> ringed = _pixels;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            if (filled(x, y)) continue;
            if (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1))
                ringed[static_cast<std::size_t>(y) * _width + x] = colour;
        }
    _pixels = std::move(ringed);
}

Image Canvas::image(float pivotX, float pivotY) const {
    Image img(_width, _height);
    img.pixels = _pixels;
    img.pivotX = pivotX;
    img.pivotY = pivotY;
    return img;
}

void publish(const std::string& name, const Canvas& canvas, float pivotX, float pivotY) {
    SpriteLibrary::add(name, canvas.image(pivotX, pivotY));
}

}  // namespace gf

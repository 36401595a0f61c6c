/*
 * Keeps one byte per grid cell, which reset sizes and clears and the mark calls set to 1. Pixel
 * rectangles are widened to whole cells on the way in, and rects turns the cells back into pixels,
 * cut off at the picture's edge. Reading the marks does not clear them; the next reset does.
 */
#include "platform/FrameDamage.h"

#include <algorithm>

namespace gf {

void FrameDamage::reset(int width, int height, int cell) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _cell = std::max(1, cell);
    // Rounding up gives a partial cell at the edge its own column: 100 pixels in cells of 32 make
    // 4 columns, the last 4 pixels wide.
    _columns = (_width + _cell - 1) / _cell;
    _rows = (_height + _cell - 1) / _cell;
    _marked.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
}

void FrameDamage::markAll() {
    std::fill(_marked.begin(), _marked.end(), 1);
}

FrameDamage::Cells FrameDamage::cellsUnder(const SDL_Rect& rect) const {
    if (rect.w <= 0 || rect.h <= 0) return {0, 0, 0, 0};
    // Whole pixels inside the picture first, so that the divisions below never see a negative.
    int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    int right = std::min(rect.x + rect.w, _width), bottom = std::min(rect.y + rect.h, _height);
    if (left >= right || top >= bottom) return {0, 0, 0, 0};
    // Left and top round down, right and bottom up, so every touched cell is included: with cells
    // of 32, pixels 30 to 39 give columns 0 up to but not including 2.
    return {left / _cell, top / _cell, (right + _cell - 1) / _cell, (bottom + _cell - 1) / _cell};
}

void FrameDamage::mark(const SDL_Rect& rect) {
    Cells cells = cellsUnder(rect);
    for (int row = cells.top; row < cells.bottom; ++row)
        std::fill_n(_marked.begin() + row * _columns + cells.left, cells.right - cells.left, 1);
}

double FrameDamage::share() const {
    // A grid without cells would otherwise divide by zero.
    if (_marked.empty()) return 0;
    return static_cast<double>(std::count(_marked.begin(), _marked.end(), 1)) /
           static_cast<double>(_marked.size());
}

std::vector<SDL_Rect> FrameDamage::rects() const {
    struct Open {
        int left, right, top;
    };
    std::vector<SDL_Rect> out;
    std::vector<Open> open, next;
    auto close = [&](const Open& run, int bottomRow) {
        int x = run.left * _cell, y = run.top * _cell;
        out.push_back(
            {x, y, std::min(run.right * _cell, _width) - x, std::min(bottomRow * _cell, _height) - y});
    };
    // The extra pass after the last row finds no runs, which closes the rectangles still open at
    // the bottom.
    for (int row = 0; row <= _rows; ++row) {
        next.clear();
        for (int column = 0; row < _rows && column < _columns;) {
            if (!marked(column, row)) {
                ++column;
                continue;
            }
            int start = column;
            while (column < _columns && marked(column, row)) ++column;
            // Only a run with exactly the same ends continues a rectangle from the row above; it
            // keeps that one's top, so equal runs in rows 1 and 2 come out as one rectangle two
            // cells high.
            auto same = std::find_if(open.begin(), open.end(), [&](const Open& run) {
                return run.left == start && run.right == column;
            });
            next.push_back({start, column, same != open.end() ? same->top : row});
            // The continued run lives on in next, and the -1 keeps the loop below from also
            // closing its old entry.
            if (same != open.end()) same->right = -1;  // carried on
        }
        for (const Open& run : open)
            if (run.right >= 0) close(run, row);
        open.swap(next);
    }
    return out;
}

}  // namespace gf

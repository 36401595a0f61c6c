#pragma once

#include <SDL.h>

#include <vector>

namespace gf {

// What of a kept picture must be drawn again, on a grid of square cells: a frame marks what changed,
// and the marks come back as a few rectangles, runs of cells along a row with rows of the same runs
// joined.
class FrameDamage {
  public:
    // A picture this many pixels wide and high, in cells `cell` pixels square, nothing marked.
    void reset(int width, int height, int cell);
    void markAll();
    // Rectangles are in the picture's pixels; what lies outside it is ignored.
    void mark(const SDL_Rect& rect);
    // The share of the picture's cells marked, 0 to 1.
    double share() const;
    std::vector<SDL_Rect> rects() const;

  private:
    struct Cells {
        int left, top, right, bottom;  // half-open
        bool empty() const { return left >= right || top >= bottom; }
    };
    Cells cellsUnder(const SDL_Rect& rect) const;
    bool marked(int column, int row) const {
        return _marked[static_cast<std::size_t>(row * _columns + column)] != 0;
    }

    int _width = 0, _height = 0, _cell = 1, _columns = 0, _rows = 0;
    std::vector<unsigned char> _marked;
};

}  // namespace gf

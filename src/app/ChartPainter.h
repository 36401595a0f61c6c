#pragma once

#include <cstdint>
#include <string>

#include "engine/Image.h"
#include "scene/art/Canvas.h"

namespace gf {

// What the economy charts share: panels over game time on a canvas 1200 pixels wide, in the game's
// palette and pixel font, with log scales (a stall reads as a flat run at any size of economy), a
// clock along the bottom and strips of purchase marks. Paints the art first if nothing has (the font
// comes from it).
class ChartPainter {
  public:
    static constexpr int width = 1200, left = 120, right = width - 40, plotWidth = right - left;

    struct Panel {
        int top, bottom;
        const char* title;
    };
    // From 0 up to the first power of ten above the largest value.
    struct LogScale {
        int decades = 1;
        explicit LogScale(double largest);
        int y(const Panel& p, double value) const;
    };

    ChartPainter(int height, double totalSeconds);

    Canvas& canvas() { return _canvas; }
    double total() const { return _total; }

    void text(int x, int y, const std::string& shown, std::uint32_t colour);
    static int textWidth(const std::string& shown);
    // Text that ends at x.
    void textLeftOf(int x, int y, const std::string& shown, std::uint32_t colour);

    void frame(const Panel& p);
    void logGrid(const Panel& p, const LogScale& scale);
    // A dark strip with its label beside it, for marks.
    void strip(int top, int height, const std::string& label, std::uint32_t colour);
    // The x of a moment of the run.
    int xOf(double seconds) const;
    // The ticks and the clock under the panels.
    void timeAxis(int top);
    // "2H", "1H30", "15M", "40S".
    static std::string clock(double seconds);

    Image image() const { return _canvas.image(0, 0); }

  private:
    Canvas _canvas;
    double _total;
};

}  // namespace gf

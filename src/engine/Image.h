#pragma once

#include <cstdint>
#include <vector>

namespace gf {

// A picture made by the game's own art code: RGBA8 pixels, row 0 at the top. The pivot is the art
// pixel that sits on the sprite's transform position.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA, width * height entries
    float pivotX = 0;
    float pivotY = 0;

    Image() = default;
    Image(int w, int h)
        : width(w),
          height(h),
          pixels(static_cast<std::size_t>(w) * h, 0),
          pivotX(w * 0.5f),
          pivotY(h * 0.5f) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

}  // namespace gf

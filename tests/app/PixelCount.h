#pragma once

#include <cstdint>

#include "engine/Image.h"

namespace gf {

// How many pixels of the rectangle [x0, x1) x [y0, y1) are exactly `colour`.
inline int countPixels(const Image& image, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += image.at(x, y) == colour;
    return n;
}

}  // namespace gf

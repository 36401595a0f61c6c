#pragma once

namespace gf {

// The big counters' glyph sprites: "glyph_<c>" (small, 6 x 8) and "glyphL_<c>" (large, 9 x 12) for
// the digits, K, M, the point, the minus and the colon. Each advance is the glyph's visible width;
// the dark outlines of neighbours then sit side by side and keep the gold strokes apart.
constexpr float glyphAdvance(char c, bool large) {
    switch (c) {
        case '.':
        case ':':
            return large ? 5.0f : 4.0f;
        case '-':
            return large ? 7.0f : 5.0f;
        default:
            return large ? 9.0f : 6.0f;
    }
}

}  // namespace gf

/*
 * Turns two tables of hand-drawn characters into sprites for the game's counters. Each table row
 * pairs a character with its strokes as text, where '#' marks a painted pixel. buildGlyphArt walks
 * both tables, has the shared glyph template colour and outline each entry, and publishes the
 * result under a prefix plus the character itself. The small and large sets differ in row count,
 * canvas width and shading, and nothing is kept between one glyph and the next.
 */
#include "scene/art/GlyphArt.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

// Rows run top to bottom and are at most 4 pixels wide, which leaves a pixel on either side in the
// 6-wide canvas. A row may be shorter or empty; the missing pixels count as blank.
struct SmallGlyph {
    // Also the suffix of the sprite's name, so it must be unique within its table: '7' becomes
    // "glyph_7".
    char character;
    std::array<std::string_view, 6> rows;
};

// Same layout as the small form, but up to 7 pixels wide for a 9-wide canvas.
struct LargeGlyph {
    char character;
    std::array<std::string_view, 10> rows;
};

// clang-format off
constexpr SmallGlyph smallGlyphs[] = {
    {'0', {
        ".##.",
        "#..#",
        "#..#",
        "#..#",
        "#..#",
        ".##.",
    }},
    {'1', {
        ".##.",
        "###.",
        ".##.",
        ".##.",
        ".##.",
        "####",
    }},
    {'2', {
        ".##.",
        "#..#",
        "..#.",
        ".#..",
        "#...",
        "####",
    }},
    {'3', {
        "###.",
        "...#",
        ".##.",
        "...#",
        "...#",
        "###.",
    }},
    {'4', {
        "#..#",
        "#..#",
        "#..#",
        "####",
        "...#",
        "...#",
    }},
    {'5', {
        "####",
        "#...",
        "###.",
        "...#",
        "...#",
        "###.",
    }},
    {'6', {
        ".##.",
        "#...",
        "###.",
        "#..#",
        "#..#",
        ".##.",
    }},
    {'7', {
        "####",
        "...#",
        "..#.",
        ".#..",
        ".#..",
        ".#..",
    }},
    {'8', {
        ".##.",
        "#..#",
        ".##.",
        "#..#",
        "#..#",
        ".##.",
    }},
    {'9', {
        ".##.",
        "#..#",
        "#..#",
        ".###",
        "...#",
        ".##.",
    }},
    {'K', {
        "#..#",
        "#.#.",
        "##..",
        "#.#.",
        "#..#",
        "#..#",
    }},
    {'M', {
        "#..#",
        "####",
        "####",
        "#..#",
        "#..#",
        "#..#",
    }},
    {'.', {
        "", "", "", "",
        "##",
        "##",
    }},
    {':', {
        "",
        "##",
        "##",
        "",
        "##",
        "##",
    }},
    {'-', {
        "", "",
        "###",
        "###",
        "", "",
    }},
};

// Covers the same characters as the small table. Widening a narrow glyph here also means changing
// glyphAdvance: the point is 3 pixels wide, plus 2 for its outline, hence its advance of 5.
constexpr LargeGlyph largeGlyphs[] = {
    {'0', {
        ".#####.",
        "#######",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "#######",
        ".#####.",
    }},
    {'1', {
        "..###..",
        ".####..",
        "#####..",
        "..###..",
        "..###..",
        "..###..",
        "..###..",
        "..###..",
        "#######",
        "#######",
    }},
    {'2', {
        ".#####.",
        "#######",
        "##...##",
        "....###",
        "...###.",
        "..###..",
        ".###...",
        "###....",
        "#######",
        "#######",
    }},
    {'3', {
        "######.",
        "#######",
        ".....##",
        "..####.",
        "..####.",
        ".....##",
        ".....##",
        "##...##",
        "#######",
        ".#####.",
    }},
    {'4', {
        "...###.",
        "..####.",
        ".###.##",
        "###..##",
        "##...##",
        "#######",
        "#######",
        ".....##",
        ".....##",
        ".....##",
    }},
    {'5', {
        "#######",
        "#######",
        "##.....",
        "######.",
        "#######",
        ".....##",
        ".....##",
        "##...##",
        "#######",
        ".#####.",
    }},
    {'6', {
        ".#####.",
        "#######",
        "##.....",
        "######.",
        "#######",
        "##...##",
        "##...##",
        "##...##",
        "#######",
        ".#####.",
    }},
    {'7', {
        "#######",
        "#######",
        ".....##",
        "....###",
        "...###.",
        "..###..",
        "..##...",
        "..##...",
        "..##...",
        "..##...",
    }},
    {'8', {
        ".#####.",
        "#######",
        "##...##",
        "##...##",
        ".#####.",
        "#######",
        "##...##",
        "##...##",
        "#######",
        ".#####.",
    }},
    {'9', {
        ".#####.",
        "#######",
        "##...##",
        "##...##",
        "#######",
        ".######",
        ".....##",
        ".....##",
        "######.",
        "#####..",
    }},
    {'K', {
        "##...##",
        "##..###",
        "##.###.",
        "#####..",
        "####...",
        "#####..",
        "##.###.",
        "##..###",
        "##...##",
        "##...##",
    }},
    {'M', {
        "##...##",
        "###.###",
        "#######",
        "##.#.##",
        "##.#.##",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
    }},
    {'.', {
        "", "", "", "", "", "", "",
        "###",
        "###",
        "###",
    }},
    {':', {
        "", "",
        "###",
        "###",
        "",
        "",
        "",
        "###",
        "###",
        "",
    }},
    {'-', {
        "", "", "", "",
        "#####",
        "#####",
        "", "", "", "",
    }},
};
// clang-format on

// Gold that brightens towards the top. The large glyphs are bevelled too: each stroke darker on its
// right edge, with a white glint on its upper-left corner.
template <std::size_t N>
Canvas glyph(const std::array<std::string_view, N>& rows, int width, bool ornate) {
    // Two extra rows hold the outline above and below, so 6 rows give a height of 8 and 10 rows
    // give 12.
    Canvas c(width, static_cast<int>(N) + 2);
    // Positions outside the drawing count as empty, so strokes touching its border still get their
    // edge shading. The range checks must come before the lookup, because rows differ in length.
    auto on = [&](int x, int y) {
        return y >= 0 && y < static_cast<int>(N) && x >= 0 && x < static_cast<int>(rows[y].size()) &&
               rows[y][x] == '#';
    };
    constexpr std::uint32_t ramp[] = {pal::goldShine, pal::goldLight, pal::gold, pal::bronze};
    for (int y = 0; y < static_cast<int>(N); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (!on(x, y)) continue;
            std::uint32_t colour;
            if (ornate) {
                // With 10 rows, rows 0 to 3 give tone 0, rows 4 to 6 tone 1 and rows 7 to 9 tone
                // 2.
                int tone = y * 3 / static_cast<int>(N);
                // One step darker where nothing lies to the right; at the bottom this turns gold
                // (2) into bronze (3), the last entry of the ramp.
                if (!on(x + 1, y) && tone < 3) ++tone;
                // White wins over the ramp wherever both the left and upper neighbours are empty,
                // so a stepped curve gets several glints: the large '0' has one at row 0, column 1
                // and another at row 1, column 0.
                colour = !on(x - 1, y) && !on(x, y - 1) ? pal::white : ramp[tone];
            } else {
                // Row 0 is brightest, rows 1 to 3 are light gold and the last two plain gold;
                // bronze is left to the large set.
                colour = y == 0 ? ramp[0] : y < 4 ? ramp[1] : ramp[2];
            }
            // Shifted by one pixel to keep the canvas border free for the outline.
            c.set(x + 1, y + 1, colour);
        }
    // Comes after all strokes are set, since it is drawn around the finished shape.
    c.outline(pal::ink);
    return c;
}

}  // namespace

void buildGlyphArt() {
    // The final 0 and 8 match the canvas's left edge and full height; the large set likewise uses
    // 0 and 12.
    for (const SmallGlyph& g : smallGlyphs)
        publish(std::string("glyph_") + g.character, glyph(g.rows, 6, false), 0, 8);
    for (const LargeGlyph& g : largeGlyphs)
        publish(std::string("glyphL_") + g.character, glyph(g.rows, 9, true), 0, 12);
}

}  // namespace gf

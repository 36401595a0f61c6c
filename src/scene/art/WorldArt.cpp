#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int worldWidth = 135;
constexpr int rowPixels = 28;
constexpr int shaftLeft = 4, shaftRight = 20;  // open columns [4, 20)
constexpr int cableX = 12;
constexpr int tunnelLeft = 24, tunnelTop = 6, tunnelFloor = 24;

// Smooth noise in [0, 1) that repeats every rowPixels pixels down, so stacked rock rows meet cleanly.
float rockNoise(int x, int y, int cell, int seed) {
    const int cellsDown = rowPixels / cell;
    const float fx = static_cast<float>(x) / cell,
                fy = static_cast<float>(((y % rowPixels) + rowPixels) % rowPixels) / cell;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto lattice = [&](int i, int j) {
        return (scatter(i, ((j % cellsDown) + cellsDown) % cellsDown, seed) % 1024) / 1024.0f;
    };
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float top = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * sx;
    const float bottom = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Solid rock: blotches of lighter and darker stone with a few hard specks.
std::uint32_t rock(int x, int y, bool deep) {
    const float n = rockNoise(x, y, 7, 1) * 0.65f + rockNoise(x, y, 4, 2) * 0.35f;
    const std::uint32_t speck = scatter(x, ((y % rowPixels) + rowPixels) % rowPixels, 3) % 47;
    if (speck == 0) return deep ? pal::stone : pal::pebble;
    if (speck == 1) return deep ? pal::ink : pal::night;
    if (deep) return n > 0.62f ? pal::stone : n > 0.3f ? pal::slate : pal::night;
    return n > 0.66f ? pal::pebble : n > 0.36f ? pal::stone : pal::slate;
}

// Tunnel walls further back: the same rock, darker.
std::uint32_t tunnelWall(int x, int y) {
    const float n = rockNoise(x, y, 6, 7);
    if (scatter(x, y, 9) % 53 == 0) return pal::stone;
    if (y < tunnelTop + 3) return n > 0.8f ? pal::slate : pal::night;
    return n > 0.58f ? pal::slate : pal::night;
}

void paintGem(Canvas& c, int x, int y, std::uint32_t colour, std::uint32_t light) {
    c.set(x, y, colour);
    c.set(x + 1, y, colour);
    c.set(x, y + 1, colour);
    c.set(x + 1, y + 1, pal::ink);
    c.set(x, y, light);
}

// The shaft's timber lining and the cable the train hangs from.
void paintShaft(Canvas& c, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = shaftLeft; x < shaftRight; ++x) c.set(x, y, pal::ink);
        for (int x = shaftLeft + 1; x < shaftRight - 1; ++x)
            c.set(x, y, x < shaftLeft + 4 ? pal::night : pal::ink);
        c.set(shaftLeft, y, pal::brown);
        c.set(shaftLeft + 1, y, pal::umber);
        c.set(shaftRight - 1, y, pal::brown);
        c.set(shaftRight - 2, y, pal::umber);
        c.set(cableX, y, pal::pebble);
    }
}

// The head-frame over the shaft stands on the ground, so it is painted at the foot of the sky, whose
// bottom edge is the ground line: two posts with braces and the winding wheel the cable runs over.
void paintHeadFrame(Canvas& c) {
    const int foot = c.height();
    for (int y = foot - 16; y < foot; ++y) {
        const int lean = (y - (foot - 16)) / 6;
        c.fill(3 - lean, y, 2, 1, pal::tan);
        c.set(4 - lean, y, pal::brown);
        c.fill(20 + lean, y, 2, 1, pal::tan);
        c.set(21 + lean, y, pal::brown);
    }
    c.fill(2, foot - 17, 21, 2, pal::tan);
    c.fill(2, foot - 16, 21, 1, pal::brown);
    for (int brace : {foot - 10, foot - 4}) {
        c.fill(4, brace, 17, 1, pal::brown);
        c.line(5, brace - 1, 9, brace - 5, pal::brown);
        c.line(19, brace - 1, 15, brace - 5, pal::brown);
    }
    c.ellipse(12.5f, foot - 19.5f, 4.0f, 4.0f, pal::slate);
    c.ellipse(12.5f, foot - 19.5f, 3.0f, 3.0f, pal::ink);
    for (int i = -2; i <= 2; ++i) {
        c.set(12 + i, foot - 20, pal::stone);
        c.set(12, foot - 20 + i, pal::stone);
    }
    c.set(12, foot - 20, pal::mist);
    c.set(11, foot - 23, pal::pebble);
    for (int y = foot - 19; y < foot; ++y) c.set(cableX, y, pal::pebble);
}

Canvas sky() {
    constexpr int h = 64;
    Canvas c(worldWidth, h);
    // Dusk: deep blue overhead to a gold glow at the horizon, bands dithered into each other.
    constexpr std::uint32_t bands[] = {pal::skyDeep, pal::purpleDark, pal::purple, pal::lavender,
                                       pal::rose,    pal::ember,      pal::gold,   pal::goldLight};
    constexpr int bandTop[] = {0, 14, 22, 28, 34, 40, 44, 48};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < worldWidth; ++x) {
            int band = 0;
            for (int b = 0; b < 8; ++b)
                if (y >= bandTop[b]) band = b;
            const bool edge = band < 7 && y == bandTop[band + 1] - 1 && (x + y) % 2 == 0;
            c.set(x, y, bands[edge ? band + 1 : band]);
        }
    for (int i = 0; i < 40; ++i) {
        const int x = static_cast<int>(scatter(i, 0, 41) % worldWidth),
                  y = static_cast<int>(scatter(i, 1, 41) % 20);
        c.set(x, y, i % 5 == 0 ? pal::white : y < 12 ? pal::ice : pal::lavender);
    }
    c.set(20, 5, pal::white);
    c.set(19, 5, pal::ice);
    c.set(21, 5, pal::ice);
    c.set(20, 4, pal::ice);
    c.set(20, 6, pal::ice);
    // A thin moon high up.
    c.ellipse(112, 9, 4, 4, pal::parchment);
    c.ellipse(114, 8, 3.6f, 3.6f, pal::skyDeep);
    // The sun going down between the peaks.
    c.ellipse(88, 47, 7, 7, pal::goldLight);
    c.ellipse(88, 47, 5, 5, pal::goldShine);
    // Far range: lavender peaks with snow, then the near range in dark stone.
    for (int x = 0; x < worldWidth; ++x) {
        auto farLine = [](float fx) {
            return 43 + 5 * std::sin(fx * 0.09f + 1.0f) + 3 * std::sin(fx * 0.23f) +
                   1.5f * std::sin(fx * 0.5f);
        };
        const float far = farLine(x);
        // Slopes turned away from the sunset fall into shade.
        const bool farShade = farLine(x + 1) < far;
        for (int y = static_cast<int>(far); y < h; ++y) {
            const bool snow = y < far + 2 && far < 38;
            c.set(x, y, snow ? (farShade ? pal::mist : pal::white) : farShade ? pal::purple : pal::lavender);
        }
        auto nearFn = [](float fx) {
            return 50 + 4 * std::sin(fx * 0.07f + 2.5f) + 2.5f * std::sin(fx * 0.19f + 1.0f) +
                   std::sin(fx * 0.6f);
        };
        const float nearLine = nearFn(x);
        const bool nearShade = nearFn(x + 1) < nearLine;
        for (int y = static_cast<int>(nearLine); y < h; ++y) {
            const bool rim = y == static_cast<int>(nearLine) && !nearShade;
            c.set(x, y, rim ? pal::rose : nearShade ? pal::slate : pal::stone);
        }
        // A dark band of hills and pines at the foot, where the ground begins.
        const float hills = 58 + 1.5f * std::sin(x * 0.15f) + (scatter(x / 3, 0, 17) % 2);
        for (int y = static_cast<int>(hills); y < h; ++y)
            c.set(x, y, y < hills + 1 ? pal::green : pal::greenDark);
    }
    // Pines along the foot of the hills.
    for (int x = 27; x < worldWidth; x += 5 + static_cast<int>(scatter(x, 2, 19) % 9)) {
        const int tall = 5 + static_cast<int>(scatter(x, 3, 19) % 4);
        for (int t = 0; t < tall; ++t) {
            const int half = (t + 1) / 2;
            for (int dx = -half; dx <= half; ++dx)
                c.set(x + dx, h - tall + t, dx > 0 ? pal::night : pal::greenDark);
        }
    }
    paintHeadFrame(c);
    return c;
}

Canvas surface() {
    constexpr int h = 16;
    Canvas c(worldWidth, h);
    // Grass on top (the ground line is the top edge), earth below, turning to rock at the bottom.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < worldWidth; ++x) {
            std::uint32_t colour;
            if (y == 0)
                colour = scatter(x, y, 5) % 3 ? pal::greenLight : pal::green;
            else if (y == 1)
                colour = scatter(x, y, 5) % 4 ? pal::green : pal::greenLight;
            else if (y == 2)
                colour = scatter(x, y, 5) % 2 ? pal::greenDark : pal::green;
            else if (y == 3)
                colour = scatter(x, y, 5) % 2 ? pal::greenDark : pal::umber;
            else if (y < 10)
                colour = scatter(x, y, 6) % 9 == 0 ? pal::tan
                         : scatter(x, y, 7) % 4    ? pal::brown
                                                   : pal::umber;
            else if (y < 12)
                colour = scatter(x, y, 8) % 2 ? pal::umber : rock(x, y, false);
            else
                colour = scatter(x, y, 8) % 5 == 0 ? pal::umber : rock(x, y, false);
            c.set(x, y, colour);
        }
    // Buried stones and a root or two.
    for (int i = 0; i < 9; ++i) {
        const int x = 26 + static_cast<int>(scatter(i, 4, 29) % 105),
                  y = 5 + static_cast<int>(scatter(i, 5, 29) % 4);
        c.fill(x, y, 2, 1, pal::pebble);
        c.set(x, y + 1, pal::stone);
    }
    // The shaft's mouth, framed by the head-frame's feet and a timber collar.
    paintShaft(c, 0, h);
    c.fill(1, 0, 4, 3, pal::tan);
    c.fill(1, 2, 4, 1, pal::brown);
    c.fill(shaftRight - 1, 0, 4, 3, pal::tan);
    c.fill(shaftRight - 1, 2, 4, 1, pal::brown);
    c.set(2, 1, pal::mist);
    c.set(shaftRight + 1, 1, pal::mist);
    return c;
}

void paintSupport(Canvas& c, int x) {
    for (int y = tunnelTop; y < tunnelFloor; ++y) {
        c.set(x, y, pal::tan);
        c.set(x + 1, y, pal::brown);
    }
    for (int bx = x - 4; bx < x + 6; ++bx) {
        c.set(bx, tunnelTop, pal::tan);
        c.set(bx, tunnelTop + 1, pal::brown);
    }
    c.set(x - 4, tunnelTop + 2, pal::umber);
    c.set(x + 5, tunnelTop + 2, pal::umber);
}

void paintLantern(Canvas& c, int x) {
    // The wall catches its light first, then the lamp is hung over it.
    for (int y = tunnelTop + 1; y < tunnelFloor; ++y)
        for (int lx = x - 7; lx <= x + 7; ++lx) {
            const int dx = lx - x, dy = (y - (tunnelTop + 5)) * 2 / 3;
            if (dx * dx + dy * dy >= 30) continue;
            if (c.get(lx, y) == pal::night)
                c.set(lx, y, pal::slate);
            else if (c.get(lx, y) == pal::slate && dx * dx + dy * dy < 12)
                c.set(lx, y, pal::stone);
        }
    c.set(x, tunnelTop + 2, pal::slate);
    c.fill(x - 1, tunnelTop + 3, 3, 1, pal::ink);
    c.fill(x - 1, tunnelTop + 4, 3, 2, pal::goldLight);
    c.set(x, tunnelTop + 4, pal::goldShine);
    c.fill(x - 1, tunnelTop + 6, 3, 1, pal::ink);
    c.set(x - 2, tunnelTop + 5, pal::gold);
    c.set(x + 2, tunnelTop + 5, pal::gold);
}

Canvas rockRow() {
    Canvas c(worldWidth, rowPixels);
    for (int y = 0; y < rowPixels; ++y)
        for (int x = 0; x < worldWidth; ++x) c.set(x, y, rock(x, y, false));
    // The tunnel, opening into the shaft so the dwarves can reach the carts.
    for (int y = tunnelTop; y < tunnelFloor; ++y)
        for (int x = shaftRight; x < worldWidth; ++x) {
            if (x < tunnelLeft && y < tunnelTop + 3) continue;
            c.set(x, y, tunnelWall(x, y));
        }
    // Ragged ceiling and a worn floor edge.
    for (int x = tunnelLeft; x < worldWidth; ++x) {
        if (scatter(x, 0, 13) % 3 == 0) c.set(x, tunnelTop, rock(x, tunnelTop, false));
        c.set(x, tunnelFloor - 1, scatter(x, 1, 13) % 4 == 0 ? pal::stone : pal::slate);
        c.set(x, tunnelFloor, pal::pebble);
        c.set(x, tunnelFloor + 1, scatter(x, 2, 13) % 2 ? pal::stone : pal::pebble);
    }
    // One lamp lights the landing by the shaft; the mines bring their own.
    paintLantern(c, tunnelLeft + 7);
    for (int x = tunnelLeft + 16; x < worldWidth - 2; x += 22) paintSupport(c, x);
    paintShaft(c, 0, rowPixels);
    // The landing beside the shaft, where dwarves tip their nuggets into the carts.
    for (int x = shaftRight; x < tunnelLeft + 2; ++x) {
        c.set(x, tunnelFloor, pal::tan);
        c.set(x, tunnelFloor + 1, pal::brown);
    }
    for (int y = tunnelTop + 3; y < tunnelFloor; ++y)
        c.set(shaftRight + 1, y, y == tunnelTop + 3 ? pal::tan : pal::brown);
    c.fill(shaftRight, tunnelTop + 3, 5, 1, pal::tan);
    // Gems and gold specks in the rock between tunnels.
    paintGem(c, 40, 1, pal::crimson, pal::rose);
    paintGem(c, 97, 26, pal::azure, pal::ice);
    paintGem(c, 71, 2, pal::green, pal::greenLight);
    paintGem(c, 1, 14, pal::gold, pal::goldShine);
    for (int x : {55, 56, 120, 121, 122}) c.set(x, 26, pal::goldLight);
    c.set(118, 2, pal::goldLight);
    c.set(119, 3, pal::gold);
    return c;
}

Canvas rockBottom() {
    constexpr int h = 32;
    Canvas c(worldWidth, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < worldWidth; ++x) c.set(x, y, rock(x, y, y > 8));
    // The shaft ends in a sump under a heavy timber stop.
    paintShaft(c, 0, 10);
    c.fill(shaftLeft, 10, shaftRight - shaftLeft, 2, pal::tan);
    c.fill(shaftLeft, 11, shaftRight - shaftLeft, 1, pal::brown);
    c.fill(shaftLeft + 2, 12, 12, 2, pal::night);
    // A crystal pocket and a seam of gold, deep down.
    for (int i = 0; i < 5; ++i) {
        const int cx = 64 + i * 2, top = 18 - (i % 3) * 2 - (i == 2 ? 2 : 0);
        for (int y = top; y < 24; ++y)
            c.set(cx, y, y == top ? pal::white : (y - top) < 2 ? pal::ice : pal::azure);
        c.set(cx + 1, 23, pal::skyDeep);
    }
    c.line(96, 25, 110, 20, pal::gold);
    c.line(97, 26, 111, 21, pal::goldLight);
    c.set(104, 22, pal::goldShine);
    paintGem(c, 30, 20, pal::crimson, pal::rose);
    return c;
}

}  // namespace

void buildWorldArt() {
    publish("sky", sky(), 0, 64);
    publish("surface", surface(), 0, 0);
    publish("rockRow", rockRow(), 0, 0);
    publish("rockBottom", rockBottom(), 0, 0);
}

}  // namespace gf

/*
 * Paints a 32 by 32 furnace pixel by pixel and publishes it as four burning frames and one cold
 * one. The shape tests for the body, the mouth and the arch ring decide which pixels the stones,
 * arch, fire and embers may touch. The painters share one canvas and later ones cover earlier
 * ones, so their order in furnace is part of the picture.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int forgeSize = 32;
// The arch is a half circle centred at (16, 23), which is mouthTop + mouthRadius; with pixel
// centres at +0.5 the opening spans columns 10 to 21.
constexpr float mouthX = 16.0f, mouthTop = 17.0f, mouthRadius = 6.0f;
constexpr int mouthBottom = 27;

// The furnace's rounded body: a dome on straight walls.
bool inBody(int x, int y) {
    if (y < 9 || y > 28 || x < 3 || x > 28) return false;
    if (y >= 17) return true;
    // Upper half of an ellipse centred on (16, 17). Row 9 keeps only columns 10 to 21, and by row
    // 16 the full wall width is reached, so dome and walls meet without a step.
    const float dx = (x + 0.5f - 16.0f) / 13.5f, dy = (y + 0.5f - 17.0f) / 8.5f;
    return dx * dx + dy * dy <= 1.0f;
}

bool inMouth(int x, int y) {
    if (y > mouthBottom) return false;
    const float dx = x + 0.5f - mouthX;
    if (y >= mouthTop + mouthRadius - 1) return std::abs(dx) <= mouthRadius;
    const float dy = y + 0.5f - (mouthTop + mouthRadius);
    return dx * dx + dy * dy <= mouthRadius * mouthRadius;
}

bool inArchRing(int x, int y) {
    if (inMouth(x, y)) return false;
    // Any mouth pixel within two orthogonal steps counts, giving a band about two pixels thick. It
    // also runs under the mouth, where the plinth later covers it.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) <= 2 && inMouth(x + dx, y + dy)) return true;
    return false;
}

// Wedge stones around the mouth, the inner edge glowing while the fire burns.
std::uint32_t archStone(int x, int y, bool lit) {
    const float angle = std::atan2(y + 0.5f - (mouthTop + mouthRadius), x + 0.5f - mouthX);
    // Floor keeps the wedges equally wide across angle zero; truncation would merge the two beside
    // it. Negative odd wedges give -1 from % 2, which still selects mist.
    const int wedge = static_cast<int>(std::floor(angle / 0.45f));
    const bool joint = std::abs(angle / 0.45f - std::round(angle / 0.45f)) < 0.12f && y < mouthBottom - 3;
    bool inner = false;
    for (int d = -1; d <= 1; ++d) inner |= inMouth(x + d, y) || inMouth(x, y + d);
    if (joint) return pal::night;
    if (inner) return lit ? pal::goldLight : pal::pebble;
    return wedge % 2 ? pal::mist : pal::pebble;
}

// Stone blocks in courses, each lit along its top edge; near the mouth they catch the fire's light.
void paintStones(Canvas& c, bool lit) {
    for (int y = 0; y < forgeSize; ++y)
        for (int x = 0; x < forgeSize; ++x) {
            if (!inBody(x, y)) continue;
            const int course = (y - 9) / 4, row = (y - 9) % 4;
            // Odd courses shift by half a six-pixel block, so vertical joints don't line up from
            // one course to the next.
            const int bx = (x + (course % 2) * 3) % 6;
            const int block = (x + (course % 2) * 3) / 6;
            // Keyed by block and course, not by pixel, so a whole block shares one tone.
            std::uint32_t colour = scatter(block, course, 3) % 3 == 0 ? pal::pebble : pal::stone;
            if (row == 0)
                colour = pal::slate;
            else if (bx == 0)
                colour = pal::slate;
            else if (row == 1 && bx < 4)
                colour = colour == pal::pebble ? pal::mist : pal::pebble;
            const float dx = x - mouthX, dy = y - 23.0f;
            if (lit && dx * dx + dy * dy < 120.0f) {
                if (colour == pal::stone)
                    colour = pal::tan;
                else if (colour == pal::pebble)
                    colour = pal::sand;
                else if (colour == pal::mist)
                    colour = pal::parchment;
                else
                    colour = pal::brown;
            }
            c.set(x, y, colour);
        }
}

void paintChimney(Canvas& c, bool lit) {
    // Runs down to row 11 because the dome curves away here: at row 9 the body reaches only column
    // 21. The stones painted afterwards hide the overlap.
    for (int y = 1; y < 12; ++y)
        for (int x = 19; x < 26; ++x) {
            const int course = y / 3, bx = (x + (course % 2) * 2) % 4;
            c.set(x, y, y % 3 == 0 || bx == 0 ? pal::slate : x < 21 ? pal::pebble : pal::stone);
        }
    c.fill(18, 0, 9, 2, pal::slate);
    c.fill(18, 0, 9, 1, pal::pebble);
    if (lit) c.fill(20, 0, 5, 1, pal::bronze);
}

void paintBellows(Canvas& c) {
    c.fill(0, 22, 5, 5, pal::brown);
    c.fill(0, 22, 5, 1, pal::tan);
    c.fill(1, 24, 3, 1, pal::umber);
    c.fill(5, 24, 2, 1, pal::slate);
    c.fill(0, 27, 6, 1, pal::tan);
}

void paintPlinth(Canvas& c) {
    c.fill(1, 28, 30, 4, pal::slate);
    c.fill(1, 28, 30, 1, pal::pebble);
    for (int x = 4; x < 30; x += 7) c.fill(x, 29, 1, 3, pal::night);
}

// Flames rise from a bed of coals; each frame the tongues stand at other heights.
void paintFire(Canvas& c, int frame) {
    for (int y = 0; y < forgeSize; ++y)
        for (int x = 0; x < forgeSize; ++x) {
            if (!inMouth(x, y)) continue;
            c.set(x, y, y < 20 ? pal::bloodDark : pal::blood);
        }
    // The last column, 22, lies outside the mouth and is dropped by the inMouth test below.
    for (int x = static_cast<int>(mouthX - mouthRadius); x <= static_cast<int>(mouthX + mouthRadius); ++x) {
        const float centre = 1.0f - std::abs(x + 0.5f - mouthX) / (mouthRadius + 1.0f);
        // Tongues are tallest in the middle: column 16 gets 2 + 5 plus the scatter term, column 10
        // only 2 + 1 plus it.
        const int height = 2 + static_cast<int>(centre * 6.0f) + static_cast<int>(scatter(x, frame, 11) % 4);
        for (int h = 0; h < height; ++h) {
            const int y = mouthBottom - h;
            if (!inMouth(x, y)) continue;
            // Colour follows the fraction of the tongue's own height, so short and tall tongues
            // both run from goldShine to ember.
            const float f = static_cast<float>(h) / height;
            c.set(x, y,
                  f < 0.3f    ? pal::goldShine
                  : f < 0.55f ? pal::goldLight
                  : f < 0.8f  ? pal::gold
                              : pal::ember);
        }
    }
    // Drawn after the flames to replace their lowest row; adding frame moves the pattern one pixel
    // left per frame.
    for (int x = 11; x <= 21; ++x)
        c.set(x, mouthBottom,
              (x + frame) % 3 == 0   ? pal::bronze
              : (x + frame) % 3 == 1 ? pal::goldLight
                                     : pal::gold);
    // A spark or two escaping the mouth.
    c.set(12 + frame * 2, 16 - frame % 2, pal::goldLight);
    // Both sparks land on rows 15 and 16, above the opening, so the arch must already be painted.
    c.set(20 - frame, 15 + frame % 2, pal::goldShine);
}

void paintEmbers(Canvas& c) {
    for (int y = 0; y < forgeSize; ++y)
        for (int x = 0; x < forgeSize; ++x)
            if (inMouth(x, y)) c.set(x, y, y > 24 ? pal::night : pal::ink);
    for (int x = 11; x <= 21; ++x) c.set(x, mouthBottom, scatter(x, 0, 5) % 4 == 0 ? pal::blood : pal::umber);
    c.set(14, mouthBottom - 1, pal::bronze);
    c.set(18, mouthBottom, pal::ember);
}

Canvas furnace(bool lit, int frame) {
    Canvas c(forgeSize, forgeSize);
    paintChimney(c, lit);
    paintStones(c, lit);
    for (int y = 0; y < forgeSize; ++y)
        for (int x = 0; x < forgeSize; ++x)
            if (inArchRing(x, y)) c.set(x, y, archStone(x, y, lit));
    if (lit)
        paintFire(c, frame);
    else
        paintEmbers(c);
    paintPlinth(c);
    paintBellows(c);
    // Outlined last, once every part of the silhouette is in place.
    c.outline(pal::ink);
    return c;
}

}  // namespace

void buildForgeArt() {
    for (int f = 0; f < 4; ++f) publish("ForgeOn_" + std::to_string(f), furnace(true, f), 16, 32);
    // The embers don't depend on the frame, so one cold picture is enough.
    publish("ForgeOff_0", furnace(false, 0), 16, 32);
}

}  // namespace gf

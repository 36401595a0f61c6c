/*
 * Paints the conveyor belt frames, three ingots and a full coffer as small pixel pictures and
 * publishes each under its sprite name. Each picture starts as an empty Canvas and is built from
 * back to front, because a later call simply overwrites what an earlier one put there. The belt
 * and the coffer are composed from shapes, while the ingots share one character drawing that takes
 * its colours from a Legend. buildBeltArt drives it all, and the helpers keep no state between
 * calls.
 */
#include <array>
#include <string>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

// The width holds nine cleat spacings of 8 and six roller pitches of 12, so the rollers centred on
// 6, 18 and so on up to 66 sit evenly between the ends.
constexpr int beltWidth = 72, beltHeight = 8;
constexpr int cleatSpacing = 8, cleatStep = 2;  // four frames of two pixels make one spacing: the loop

// A run of the belt: a rubber band with cleats over a wooden frame whose rollers turn with it.
Canvas belt(int frame) {
    Canvas c(beltWidth, beltHeight);
    const int shift = frame * cleatStep;
    for (int x = 0; x < beltWidth; ++x) {
        // Adding 16 spacings keeps the left side of % positive without changing the remainder. In
        // frame 1 the shift is 2, so x = 0 gives 126 % 8 = 6 and no cleat, while x = 2 gives 0 and
        // starts one. Without the addition, x = 0 would give -2, which also passes the "< 2" test
        // and would paint a false cleat.
        const bool cleat = (x - shift + cleatSpacing * 16) % cleatSpacing < 2;
        c.set(x, 0, pal::ink);
        c.set(x, 1, cleat ? pal::mist : pal::stone);
        c.set(x, 2, cleat ? pal::pebble : pal::slate);
        c.set(x, 3, pal::sand);
        c.set(x, 4, pal::tan);
        c.set(x, 5, pal::tan);
        c.set(x, 6, pal::brown);
        c.set(x, 7, pal::ink);
    }
    // Rollers seen through the frame, their spokes a quarter turn on per frame.
    constexpr std::array<std::array<int, 2>, 4> spoke = {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    for (int cx = 6; cx < beltWidth; cx += 12) {
        // The two umber fills cross to make a disc five wide and four high with its corners cut,
        // and the stone fill leaves a dark rim around the hub.
        c.fill(cx - 2, 4, 5, 2, pal::umber);
        c.fill(cx - 1, 3, 3, 4, pal::umber);
        c.fill(cx - 1, 4, 3, 2, pal::stone);
        c.set(cx, 4, pal::mist);
        // The frame number indexes spoke directly, with no wrap or check, so callers must keep it
        // between 0 and 3.
        c.set(cx + spoke[frame][0], 4 + (spoke[frame][1] > 0 ? 1 : 0), pal::pebble);
        c.set(cx - spoke[frame][0], 5 - (spoke[frame][1] < 0 ? 1 : 0), pal::slate);
    }
    // Rounded drum ends.
    for (int x : {0, beltWidth - 1}) {
        // The ends come last because the column loop above has already run its stripes through x =
        // 0 and x = 71.
        c.set(x, 0, pal::none);
        c.set(x, 7, pal::none);
        for (int y = 1; y < 7; ++y) c.set(x, y, pal::ink);
    }
    return c;
}

// clang-format off
constexpr std::array<std::string_view, 5> ingotShape = {
    ".ooooooo.",
    ".o*1112o.",
    "o2222233o",
    "o3333344o",
    ".ooooooo.",
};
// clang-format on

void publishIngot(const std::string& name, const Legend& colours) {
    // The canvas is exactly the size of ingotShape, and the pivot is its centre. A legend passed
    // in here needs all six characters of the shape, since a missing one would leave holes in the
    // ingot.
    Canvas c(9, 5);
    c.draw(0, 0, ingotShape, colours);
    publish(name, c, 4.5f, 2.5f);
}

// A chest overflowing with coins and a few gems.
Canvas coffer() {
    Canvas c(24, 20);
    // The open lid behind the heap.
    c.fill(3, 1, 18, 6, pal::brown);
    c.fill(3, 1, 18, 1, pal::tan);
    // One pixel smaller on each side than the brown lid, so a rim stays visible. The bands follow
    // because they must cross both.
    c.fill(4, 2, 16, 4, pal::umber);
    c.fill(6, 1, 2, 6, pal::pebble);
    c.fill(16, 1, 2, 6, pal::pebble);
    // The heap of gold: overlapping coins, lit from the upper left.
    constexpr std::array<std::array<float, 3>, 14> coins = {{{5, 9, 2.6f},
                                                             {9, 7, 2.8f},
                                                             {13, 6, 3.0f},
                                                             {17, 8, 2.8f},
                                                             {19, 10, 2.4f},
                                                             {7, 10, 2.6f},
                                                             {11, 9, 3.0f},
                                                             {15, 10, 2.8f},
                                                             {3, 11, 2.0f},
                                                             {21, 12, 1.8f},
                                                             {12, 4, 2.0f},
                                                             {8, 5, 1.6f},
                                                             {16, 5, 1.8f},
                                                             {10, 11, 2.6f}}};
    // Coins later in the list cover earlier ones. The light inner ellipse loses 0.9 from each
    // radius, and ellipse divides by its radii, so a coin must stay larger than about 1.13; the
    // smallest here, 1.6, leaves 0.7 by 0.38.
    for (const auto& coin : coins) {
        c.ellipse(coin[0], coin[1], coin[2], coin[2] * 0.8f, pal::gold);
        c.ellipse(coin[0] - 0.3f, coin[1] - 0.3f, coin[2] - 0.9f, coin[2] * 0.8f - 0.9f, pal::goldLight);
        c.set(static_cast<int>(coin[0] - coin[2] * 0.4f), static_cast<int>(coin[1] - coin[2] * 0.3f),
              pal::goldShine);
    }
    c.set(13, 3, pal::white);
    c.set(6, 7, pal::white);
    // The gems lie above row 11, where the chest front begins; anything painted lower at this
    // point would be covered by the planks.
    c.fill(17, 6, 2, 2, pal::crimson);
    c.set(17, 6, pal::rose);
    c.fill(8, 8, 2, 1, pal::azure);
    c.set(8, 8, pal::ice);
    c.set(14, 8, pal::greenLight);
    // The chest: planks, iron bands, a gold lock.
    for (int y = 11; y < 20; ++y)
        for (int x = 1; x < 23; ++x)
            c.set(x, y, y == 11 ? pal::sand : (y - 11) % 3 == 0 ? pal::brown : pal::tan);
    c.fill(1, 19, 22, 1, pal::umber);
    for (int bx : {3, 19}) {
        c.fill(bx, 11, 2, 9, pal::pebble);
        c.fill(bx + 1, 11, 1, 9, pal::stone);
        c.set(bx, 13, pal::mist);
        c.set(bx, 17, pal::mist);
    }
    c.fill(10, 12, 4, 5, pal::goldLight);
    c.fill(10, 16, 4, 1, pal::gold);
    c.set(10, 12, pal::goldShine);
    c.fill(11, 14, 2, 1, pal::ink);
    c.set(11, 15, pal::ink);
    // Has to be the last step, as it rings whatever is painted by then. Columns 0 and 23 are left
    // free for the ring, but the chest stands on the bottom row, so no line appears beneath it.
    c.outline(pal::ink);
    return c;
}

}  // namespace

void buildBeltArt() {
    for (int f = 0; f < 4; ++f) publish("Belt_" + std::to_string(f), belt(f), 0, beltHeight / 2.0f);

    publishIngot("goldIngot", {{'o', pal::ink},
                               {'*', pal::white},
                               {'1', pal::goldShine},
                               {'2', pal::goldLight},
                               {'3', pal::gold},
                               {'4', pal::bronze}});
    // The inverted ingot: silver where gold was, framed in gold.
    publishIngot("goldIngotInverted", {{'o', pal::gold},
                                       {'*', pal::goldShine},
                                       {'1', pal::white},
                                       {'2', pal::mist},
                                       {'3', pal::pebble},
                                       {'4', pal::stone}});
    publishIngot("goldBloodIngot", {{'o', pal::ink},
                                    {'*', pal::white},
                                    {'1', pal::rose},
                                    {'2', pal::crimson},
                                    {'3', pal::blood},
                                    {'4', pal::bloodDark}});

    // The pivot is half the width and the full height, not the centre as for the ingots.
    publish("coffer", coffer(), 12, 20);
}

}  // namespace gf

#include <array>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

// The lower interface board: planks like the top bar, with the gold trim along its upper edge.
Canvas bottomBar() {
    constexpr int w = 135, h = 30;
    Canvas c(w, h);
    c.fill(0, 0, w, 1, (pal::ink & 0xFFFFFF00u) | 0x60u);
    c.fill(0, 1, w, 1, pal::ink);
    c.fill(0, 2, w, 1, pal::bronze);
    c.fill(0, 3, w, 1, pal::goldLight);
    c.fill(0, 4, w, 1, pal::goldShine);
    for (int y = 5; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool seam = y == 11 || y == 18 || y == 25;
            const bool grain = scatter(x / 5, y, 37) % 5 == 0;
            c.set(x, y, seam ? pal::ink : grain ? pal::brown : pal::umber);
        }
    for (int x = 9; x < w; x += 18) {
        c.set(x, 3, pal::white);
        c.set(x, 8, pal::pebble);
        c.set(x, 22, pal::pebble);
    }
    return c;
}

// The greyed wide button: flat stone, no lip.
Canvas flatWideButton() {
    constexpr int w = 80, h = 16;
    Canvas c(w, h);
    c.fill(1, 0, w - 2, h, pal::slate);
    c.fill(0, 1, w, h - 2, pal::slate);
    c.fill(1, 1, w - 2, h - 2, pal::stone);
    for (int x = 3; x < w - 3; x += 2) c.set(x, h - 3, pal::slate);
    return c;
}

// The special bar's empty trough, with room for the fill inside its rim.
Canvas barFrame() {
    constexpr int w = 52, h = 10;
    Canvas c(w, h);
    c.fill(1, 0, w - 2, h, pal::ink);
    c.fill(0, 1, w, h - 2, pal::ink);
    c.fill(1, 1, w - 2, h - 2, pal::slate);
    c.fill(2, 2, w - 4, h - 4, pal::night);
    for (int x = 4; x < w - 4; x += 6) c.set(x, h - 3, pal::slate);
    return c;
}

// Molten gold with a bright crest and a darker belly, 48 by 6: the frame's inside.
Canvas barFill() {
    constexpr int w = 48, h = 6;
    Canvas c(w, h);
    for (int x = 0; x < w; ++x) {
        c.set(x, 0, pal::goldShine);
        c.set(x, 1, pal::goldLight);
        c.set(x, 2, pal::goldLight);
        c.set(x, 3, pal::gold);
        c.set(x, 4, pal::gold);
        c.set(x, 5, pal::bronze);
        if (x % 7 == 3) c.set(x, 2, pal::goldShine);
        if (x % 9 == 5) c.set(x, 4, pal::ember);
    }
    return c;
}

// A round button with a five-pointed star; lit it glows gold, dark it is carved stone.
Canvas starButton(bool lit) {
    Canvas c(16, 16);
    c.ellipse(8, 8, 8, 8, pal::ink);
    c.ellipse(8, 8, 7, 7, lit ? pal::bronze : pal::slate);
    c.ellipse(7.6f, 7.6f, 6.2f, 6.2f, lit ? pal::ember : pal::stone);
    static constexpr std::array<std::string_view, 9> star = {"....#....", "...###...", "#########",
                                                             ".#######.", "..#####..", "..#####..",
                                                             ".###.###.", ".##...##.", "#.......#"};
    c.draw(4, 3, star, Legend{{'#', lit ? pal::goldShine : pal::pebble}});
    if (lit) {
        c.set(8, 4, pal::white);
        c.set(4, 4, pal::goldLight);
    }
    return c;
}

Canvas bellIcon() {
    Canvas c(16, 16);
    // A loop to hang it by, a round crown with straight shoulders, then the flared lip and the clapper.
    static constexpr std::array<std::string_view, 16> rows = {
        "......oo......", ".....o..o.....", ".....oooo.....", "....oYWWYo....",
        "...oGYWWYGo...", "...oGGYYGGo...", "...oGGYYGGo...", "...oGGGYGGo...",
        "...oGGGGGGo...", "..oGGGGGGGGo..", "..oGGGGGGGGo..", ".oGGGGGGGGGGo.",
        "oBGGGGGGGGGGBo", "oBBBBBBBBBBBBo", ".oooooRRooooo.", "......RR......"};
    c.draw(1, 0, rows,
           Legend{{'o', pal::ink},
                  {'G', pal::gold},
                  {'Y', pal::goldLight},
                  {'W', pal::goldShine},
                  {'B', pal::bronze},
                  {'R', pal::umber}});
    return c;
}

// The ad button: a screen with a play mark and the letters AD.
Canvas adButton(bool lit) {
    constexpr int w = 32, h = 16;
    Canvas c(w, h);
    const std::uint32_t face = lit ? pal::green : pal::stone;
    const std::uint32_t mark = lit ? pal::white : pal::pebble;
    c.fill(1, 0, w - 2, h, pal::ink);
    c.fill(0, 1, w, h - 2, pal::ink);
    c.fill(1, 1, w - 2, h - 2, lit ? pal::greenDark : pal::slate);
    c.fill(1, 1, w - 2, h - 4, face);
    if (lit) c.fill(3, 2, w - 6, 1, pal::greenLight);
    for (int i = 0; i < 4; ++i) c.fill(5 + i, 4 + i, 1, 7 - 2 * i, mark);
    static constexpr std::array<std::string_view, 6> letters = {".##..###.", "#..#.#..#", "#..#.#..#",
                                                                "####.#..#", "#..#.#..#", "#..#.###."};
    c.draw(14, 4, letters, Legend{{'#', mark}});
    return c;
}

// The developer's boost control: a lightning bolt on red, plainly not part of the player's board.
Canvas devBolt() {
    Canvas c(12, 12);
    c.fill(0, 0, 12, 12, pal::ink);
    c.fill(1, 1, 10, 10, pal::crimson);
    static constexpr std::array<std::string_view, 10> bolt = {".....##", "....##.", "...##..", "..#####",
                                                              "....##.", "...##..", "..##...", ".##....",
                                                              "##.....", "#......"};
    c.draw(2, 1, bolt, Legend{{'#', pal::goldShine}});
    return c;
}

// The simulated ad's card: a plain test pattern, so nobody takes it for a real advertiser.
Canvas adCard() {
    constexpr int w = 135, h = 240;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, ((x / 15 + y / 15) % 2) ? pal::skyDeep : pal::night);
    c.border(0, 0, w, h, pal::goldLight);
    c.border(1, 1, w - 2, h - 2, pal::bronze);
    c.fill(20, 70, w - 40, 60, pal::ink);
    c.border(20, 70, w - 40, 60, pal::azure);
    return c;
}

Canvas skipButton() {
    constexpr int w = 40, h = 14;
    Canvas c(w, h);
    c.fill(1, 0, w - 2, h, pal::ink);
    c.fill(0, 1, w, h - 2, pal::ink);
    c.fill(1, 1, w - 2, h - 2, pal::slate);
    c.fill(1, 1, w - 2, h - 4, pal::stone);
    return c;
}

}  // namespace

void buildBoostArt() {
    publish("hudBarBottom", bottomBar(), 0, 30);
    publish("specialBarFrame", barFrame(), 26, 5);
    publish("specialBarFill", barFill(), 24, 3);
    publish("specialOn", starButton(true), 8, 8);
    publish("specialOff", starButton(false), 8, 8);
    publish("bell", bellIcon(), 8, 8);
    publish("adOn", adButton(true), 16, 8);
    publish("adOff", adButton(false), 16, 8);
    publish("devBoost", devBolt(), 6, 6);
    publish("buttonWideOff", flatWideButton(), 40, 8);
    publish("adCard", adCard(), 67.5f, 120);
    publish("adSkip", skipButton(), 20, 7);
}

}  // namespace gf

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

// A rectangle with its corners cut by `corner` pixels, like a chamfered board.
void chamfered(Canvas& c, int x, int y, int w, int h, int corner, std::uint32_t colour) {
    for (int j = 0; j < h; ++j) {
        const int cut = std::max(0, corner - std::min(j, h - 1 - j));
        c.fill(x + cut, y + j, w - 2 * cut, 1, colour);
    }
}

struct ButtonTones {
    std::uint32_t shine, face, shade, depth;
};

// A raised button: a lit top edge, a face, a shaded lower edge and a lip that shows its thickness.
Canvas raisedButton(int w, int h, ButtonTones t) {
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h, 2, pal::ink);
    chamfered(c, 1, 1, w - 2, h - 2, 1, t.depth);
    chamfered(c, 1, 1, w - 2, h - 4, 1, t.shade);
    chamfered(c, 1, 1, w - 2, h - 5, 1, t.face);
    c.fill(3, 2, w - 6, 1, t.shine);
    c.set(2, 3, t.shine);
    c.set(2, 4, t.shine);
    c.set(w - 4, h - 5, t.shine);
    return c;
}

Canvas flatButton(int w, int h) {
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h, 2, pal::slate);
    chamfered(c, 1, 1, w - 2, h - 2, 1, pal::stone);
    for (int x = 3; x < w - 3; x += 2) c.set(x, h - 3, pal::slate);
    return c;
}

Canvas hudBar() {
    constexpr int w = 135, h = 24;
    Canvas c(w, h);
    // Dark planks with grain, a gold trim along the bottom and a soft shadow under it.
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < w; ++x) {
            const bool seam = y == 6 || y == 12 || y == 18;
            const bool grain = scatter(x / 5, y, 31) % 5 == 0;
            c.set(x, y, seam ? pal::ink : grain ? pal::brown : pal::umber);
        }
    for (int x = 0; x < w; ++x) {
        c.set(x, 19, pal::goldShine);
        c.set(x, 20, pal::goldLight);
        c.set(x, 21, pal::bronze);
        c.set(x, 22, pal::ink);
        c.set(x, 23, (pal::ink & 0xFFFFFF00u) | 0x60u);
    }
    for (int x = 4; x < w; x += 18) {
        c.set(x, 20, pal::white);
        c.set(x, 3, pal::pebble);
        c.set(x, 15, pal::pebble);
    }
    return c;
}

// The backing of the read-outs under the bar: dark planks, so a line never sits on the sky or the mine.
Canvas hudStrip() {
    constexpr int w = 135, h = 17;
    Canvas c(w, h);
    for (int y = 0; y < h - 3; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, scatter(x / 4, y, 71) % 6 == 0 ? pal::umber : pal::night);
    c.fill(0, h - 3, w, 1, pal::bronze);
    c.fill(0, h - 2, w, 1, pal::ink);
    c.fill(0, h - 1, w, 1, (pal::ink & 0xFFFFFF00u) | 0x60u);
    // Dividers between the cells: the forge's store, its rates, the boost in force.
    for (int x : {51, 101}) c.fill(x, 2, 1, h - 7, pal::slate);
    return c;
}

// A small dark plate under a price in the world, so the figures read on rock.
Canvas priceTag() {
    Canvas c(30, 9);
    chamfered(c, 0, 0, 30, 9, 2, pal::ink);
    chamfered(c, 1, 1, 28, 7, 1, pal::night);
    return c;
}

// A dark plate for a short message over the game.
Canvas noticePlate() {
    constexpr int w = 128, h = 22;
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h, 3, pal::ink);
    chamfered(c, 1, 1, w - 2, h - 2, 2, pal::gold);
    chamfered(c, 2, 2, w - 4, h - 4, 2, pal::night);
    return c;
}

// Under the boost read-out: room for three lines of the smallest text, "SPECIAL 60:00" the widest.
Canvas boostPlate() {
    constexpr int w = 44, h = 19;
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h, 2, pal::ink);
    chamfered(c, 1, 1, w - 2, h - 2, 1, pal::night);
    return c;
}

Canvas coin() {
    Canvas c(8, 8);
    c.ellipse(4, 4, 4, 4, pal::ink);
    c.ellipse(4, 4, 3.2f, 3.2f, pal::bronze);
    c.ellipse(3.8f, 3.8f, 2.8f, 2.8f, pal::gold);
    c.ellipse(3.8f, 3.8f, 1.9f, 1.9f, pal::goldLight);
    c.set(3, 2, pal::goldShine);
    c.set(2, 3, pal::goldShine);
    c.set(4, 3, pal::gold);
    c.set(4, 4, pal::gold);
    c.set(2, 2, pal::white);
    return c;
}

// Parchment in a wooden frame with gold corner fittings.
Canvas windowPanel(int w, int h) {
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h, 3, pal::ink);
    chamfered(c, 1, 1, w - 2, h - 2, 2, pal::brown);
    c.fill(3, 2, w - 6, 1, pal::tan);
    c.fill(3, h - 3, w - 6, 1, pal::umber);
    c.fill(4, 4, w - 8, h - 8, pal::umber);
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < w - 5; ++x) {
            const bool edge = x < 7 || y < 7 || x >= w - 7 || y >= h - 7;
            const bool fleck = scatter(x, y, 51) % 37 == 0;
            c.set(x, y, edge || fleck ? pal::sand : pal::parchment);
        }
    for (int cx : {2, w - 8})
        for (int cy : {2, h - 8}) {
            c.fill(cx, cy, 6, 6, pal::gold);
            c.fill(cx + 1, cy + 1, 4, 4, pal::goldLight);
            c.set(cx + 1, cy + 1, pal::goldShine);
            c.set(cx + 3, cy + 3, pal::bronze);
            c.border(cx - 1, cy - 1, 8, 8, pal::ink);
        }
    return c;
}

// The selected tab of a window: parchment like the page under it, open at the bottom, where it covers
// the rule that runs under the row of tabs, so the tab reads as part of the page.
Canvas selectedTab() {
    constexpr int w = 36, h = 13;
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h + 2, 2, pal::ink);
    chamfered(c, 1, 1, w - 2, h + 1, 1, pal::parchment);
    c.fill(3, 2, w - 6, 1, pal::goldLight);
    return c;
}

Canvas tabRule() {
    Canvas c(112, 1);
    c.fill(0, 0, 112, 1, pal::ink);
    return c;
}

// Carved stone with a gold inlay, for the game menu.
Canvas menuPanel() {
    constexpr int w = 110, h = 140;
    Canvas c(w, h);
    chamfered(c, 0, 0, w, h, 4, pal::ink);
    chamfered(c, 1, 1, w - 2, h - 2, 3, pal::pebble);
    chamfered(c, 2, 2, w - 3, h - 3, 3, pal::slate);
    chamfered(c, 2, 2, w - 4, h - 4, 3, pal::stone);
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < w - 5; ++x)
            c.set(x, y, scatter(x / 2, y / 2, 61) % 29 == 0 ? pal::night : pal::slate);
    c.border(6, 6, w - 12, h - 12, pal::gold);
    c.border(7, 7, w - 14, h - 14, pal::bronze);
    for (int cx : {4, w - 9})
        for (int cy : {4, h - 9}) {
            c.ellipse(cx + 2.5f, cy + 2.5f, 2.8f, 2.8f, pal::ink);
            c.ellipse(cx + 2.5f, cy + 2.5f, 2.0f, 2.0f, pal::goldLight);
            c.set(cx + 2, cy + 1, pal::goldShine);
        }
    return c;
}

Canvas closeButton() {
    Canvas c(10, 10);
    c.ellipse(5, 5, 5, 5, pal::ink);
    c.ellipse(5, 5, 4.2f, 4.2f, pal::blood);
    c.ellipse(4.7f, 4.6f, 3.6f, 3.6f, pal::crimson);
    c.set(3, 2, pal::rose);
    c.set(2, 3, pal::rose);
    for (int i = 0; i < 4; ++i) {
        c.set(3 + i, 3 + i, pal::white);
        c.set(6 - i, 3 + i, pal::white);
    }
    return c;
}

Canvas menuButton() {
    Canvas c(14, 14);
    chamfered(c, 0, 0, 14, 14, 2, pal::ink);
    chamfered(c, 1, 1, 12, 12, 1, pal::bronze);
    chamfered(c, 1, 1, 12, 11, 1, pal::gold);
    chamfered(c, 2, 2, 10, 9, 1, pal::goldLight);
    for (int y : {3, 6, 9}) {
        c.fill(3, y, 8, 2, pal::umber);
        c.fill(3, y, 8, 1, pal::brown);
    }
    c.set(2, 2, pal::goldShine);
    return c;
}

// A green arrow pointing up: the forge master can be levelled.
Canvas upgradeArrow() {
    Canvas c(11, 12);
    for (int row = 0; row < 5; ++row)
        c.fill(5 - row, 1 + row, 1 + 2 * row, 1, row == 0 ? pal::greenLight : pal::green);
    c.fill(4, 6, 3, 5, pal::green);
    c.fill(4, 6, 1, 5, pal::greenLight);
    c.set(5, 2, pal::white);
    c.outline(pal::ink);
    return c;
}

// A switch: a rounded track with its knob to the right and lit when on, to the left and dark when off.
Canvas toggle(bool on) {
    Canvas c(22, 12);
    chamfered(c, 0, 0, 22, 12, 4, pal::ink);
    chamfered(c, 1, 1, 20, 10, 3, on ? pal::greenDark : pal::night);
    chamfered(c, 2, 2, 18, 7, 2, on ? pal::green : pal::slate);
    const float knobX = on ? 15.5f : 6.5f;
    c.ellipse(knobX, 6, 4.6f, 4.6f, pal::ink);
    c.ellipse(knobX, 6, 3.6f, 3.6f, on ? pal::goldLight : pal::pebble);
    c.ellipse(knobX - 0.6f, 5.2f, 1.6f, 1.6f, on ? pal::goldShine : pal::mist);
    return c;
}

// The dwarf book's locked page: a dark frame with a question mark where the portrait will be.
Canvas lockedPortrait() {
    static constexpr std::array<std::string_view, 12> mark = {{
        "..####..",
        ".##..##.",
        ".##..##.",
        ".....##.",
        "....##..",
        "...##...",
        "...##...",
        "...##...",
        "........",
        "........",
        "...##...",
        "...##...",
    }};
    Canvas c(32, 32);
    chamfered(c, 2, 2, 28, 28, 4, pal::ink);
    chamfered(c, 3, 3, 26, 26, 3, pal::night);
    chamfered(c, 4, 4, 24, 24, 3, pal::slate);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x)
            if (mark[y][x] == '#') c.set(12 + x, 10 + y, pal::pebble);
    return c;
}

// A gold frame around a wardrobe entry: the skin that is on.
Canvas selectionFrame() {
    Canvas c(20, 20);
    chamfered(c, 0, 0, 20, 20, 3, pal::ink);
    chamfered(c, 1, 1, 18, 18, 2, pal::goldLight);
    chamfered(c, 2, 2, 16, 16, 2, pal::gold);
    chamfered(c, 3, 3, 14, 14, 1, pal::none);
    c.set(3, 2, pal::goldShine);
    c.set(2, 3, pal::goldShine);
    return c;
}

// A gold button with a coin purse at its left end, room for its caption beside it: the way into the shop.
Canvas shopButton() {
    Canvas c = raisedButton(30, 16, {pal::goldShine, pal::goldLight, pal::gold, pal::bronze});
    c.ellipse(8, 8, 4.2f, 3.6f, pal::ink);
    c.ellipse(8, 8, 3.4f, 2.8f, pal::umber);
    c.ellipse(7.6f, 7.6f, 2.6f, 2.0f, pal::brown);
    c.fill(6, 2, 4, 3, pal::ink);
    c.fill(7, 3, 2, 1, pal::tan);
    c.set(8, 7, pal::goldShine);
    c.set(7, 9, pal::goldShine);
    c.set(9, 9, pal::goldShine);
    return c;
}

}  // namespace

void buildUiArt() {
    publish("hudBar", hudBar(), 0, 0);
    publish("hudStrip", hudStrip(), 0, 0);
    publish("priceTag", priceTag(), 15, 4.5f);
    publish("noticePlate", noticePlate(), 64, 11);
    publish("boostPlate", boostPlate(), 44, 0);
    publish("coin", coin(), 4, 4);
    publish("windowPanel", windowPanel(120, 100), 60, 50);
    publish("shopPanel", windowPanel(128, 208), 64, 104);
    // The buy dialog is kept low: the row it fills must stay in sight beside it.
    publish("buyPanel", windowPanel(120, 72), 60, 36);
    publish("menuPanel", menuPanel(), 55, 70);
    publish("buttonOn", raisedButton(48, 16, {pal::goldShine, pal::goldLight, pal::gold, pal::bronze}), 24,
            8);
    publish("buttonOff", flatButton(48, 16), 24, 8);
    publish("buttonWide", raisedButton(80, 16, {pal::greenLight, pal::green, pal::greenDark, pal::night}), 40,
            8);
    publish("buttonClose", closeButton(), 5, 5);
    publish("buttonMenu", menuButton(), 7, 7);
    publish("buttonDanger", raisedButton(80, 16, {pal::rose, pal::crimson, pal::blood, pal::bloodDark}), 40,
            8);
    publish("buttonDangerSmall", raisedButton(48, 16, {pal::rose, pal::crimson, pal::blood, pal::bloodDark}),
            24, 8);
    publish("buttonSmallGreen",
            raisedButton(48, 16, {pal::greenLight, pal::green, pal::greenDark, pal::night}), 24, 8);
    publish("portraitLocked", lockedPortrait(), 16, 16);
    publish("toggleOn", toggle(true), 11, 6);
    publish("toggleOff", toggle(false), 11, 6);
    publish("upgradeArrow", upgradeArrow(), 5, 12);
    publish("skinSelection", selectionFrame(), 10, 10);
    publish("buttonShop", shopButton(), 15, 8);
    publish("buttonSmall", raisedButton(34, 12, {pal::greenLight, pal::green, pal::greenDark, pal::night}),
            17, 6);
    publish("tabOn", selectedTab(), 18, 6);
    publish("tabRule", tabRule(), 56, 0);
    publish("tabOff", flatButton(36, 12), 18, 6);
}

}  // namespace gf

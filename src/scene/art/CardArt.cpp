#include <algorithm>
#include <cmath>
#include <string>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int cardWidth = 36;
constexpr int cardHeight = 50;

// The back: deep purple with a lattice of gold diamonds, so the turn reads at a glance.
Canvas cardBack() {
    Canvas c(cardWidth, cardHeight);
    c.fill(0, 0, cardWidth, cardHeight, pal::ink);
    c.fill(1, 1, cardWidth - 2, cardHeight - 2, pal::goldLight);
    c.fill(2, 2, cardWidth - 4, cardHeight - 4, pal::purpleDark);
    for (int y = 4; y < cardHeight - 4; ++y)
        for (int x = 4; x < cardWidth - 4; ++x) {
            const int u = (x + y) % 8, v = (x - y + 64) % 8;
            if (u == 0 || v == 0) c.set(x, y, pal::purple);
        }
    c.ellipse(cardWidth / 2.0f, cardHeight / 2.0f, 6, 8, pal::ink);
    c.ellipse(cardWidth / 2.0f, cardHeight / 2.0f, 5, 7, pal::gold);
    c.ellipse(cardWidth / 2.0f - 0.5f, cardHeight / 2.0f - 0.5f, 3, 5, pal::goldLight);
    c.set(cardWidth / 2 - 2, cardHeight / 2 - 4, pal::goldShine);
    return c;
}

// The face: parchment in a gold frame with a shining star, the mark of a boon.
Canvas cardFace() {
    Canvas c(cardWidth, cardHeight);
    c.fill(0, 0, cardWidth, cardHeight, pal::ink);
    c.fill(1, 1, cardWidth - 2, cardHeight - 2, pal::gold);
    c.fill(2, 2, cardWidth - 4, cardHeight - 4, pal::parchment);
    c.border(4, 4, cardWidth - 8, cardHeight - 8, pal::sand);
    const float cx = cardWidth / 2.0f, cy = cardHeight / 2.0f - 2;
    for (int y = 0; y < cardHeight; ++y)
        for (int x = 0; x < cardWidth; ++x) {
            const float dx = std::abs(x + 0.5f - cx), dy = std::abs(y + 0.5f - cy);
            // A four-pointed star: two thin diamonds across each other.
            if (dx / 3.0f + dy / 11.0f <= 1 || dx / 11.0f + dy / 3.0f <= 1)
                c.set(x, y, dx + dy < 4 ? pal::goldShine : pal::goldLight);
        }
    c.outline(pal::ink);
    for (int x = 8; x < cardWidth - 8; x += 2) c.set(x, cardHeight - 9, pal::tan);
    return c;
}

// The card seen edge-on at `width` of its full width: squeezed about its middle column.
Canvas squeezed(const Canvas& full, int width) {
    Canvas c(cardWidth, cardHeight);
    const int left = (cardWidth - width) / 2;
    for (int x = 0; x < width; ++x) {
        const int from = std::min(cardWidth - 1, x * cardWidth / std::max(width, 1));
        for (int y = 0; y < cardHeight; ++y) c.set(left + x, y, full.get(from, y));
    }
    return c;
}

}  // namespace

// The turn, frame by frame: the back narrows to its edge and the face opens out.
void buildCardArt() {
    const Canvas back = cardBack();
    const Canvas face = cardFace();
    const int widths[] = {cardWidth, 24, 10, 2, 10, 24, cardWidth};
    for (int i = 0; i < 7; ++i)
        publish("cardTurn_" + std::to_string(i), squeezed(i <= 3 ? back : face, widths[i]), cardWidth / 2.0f,
                cardHeight / 2.0f);
}

}  // namespace gf

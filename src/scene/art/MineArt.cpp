#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int width = 14, height = 16;

// A mound of boulders standing on the tunnel floor, lit from the upper left, with cracks.
Canvas rockFace(int seed) {
    Canvas c(width, height);
    constexpr std::array<std::array<float, 4>, 4> boulders = {{{7.0f, 10.0f, 6.5f, 6.5f},
                                                               {3.5f, 12.5f, 3.5f, 3.5f},
                                                               {10.5f, 12.0f, 3.5f, 4.0f},
                                                               {6.0f, 6.5f, 4.0f, 3.5f}}};
    for (const auto& b : boulders) c.ball(b[0], b[1], b[2], b[3], pal::slate, pal::stone, pal::pebble);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!c.filled(x, y)) continue;
            const std::uint32_t r = scatter(x, y, seed) % 16;
            if (r == 0) c.set(x, y, pal::night);
            if (r == 1 && c.get(x, y) == pal::stone) c.set(x, y, pal::pebble);
        }
    c.fill(0, height - 1, width, 1, pal::slate);
    return c;
}

Canvas mine() {
    Canvas c = rockFace(21);
    // A vein of gold running through the face, glittering.
    c.line(2, 13, 6, 9, pal::gold);
    c.line(6, 9, 11, 6, pal::gold);
    c.line(3, 13, 7, 9, pal::goldLight);
    c.line(7, 10, 10, 12, pal::gold);
    c.set(5, 11, pal::goldShine);
    c.set(9, 7, pal::goldShine);
    c.set(8, 8, pal::white);
    c.set(10, 12, pal::goldLight);
    // Where the picks have bitten.
    c.set(9, 9, pal::ink);
    c.set(10, 10, pal::ink);
    c.set(10, 9, pal::night);
    c.set(4, 8, pal::ink);
    c.set(5, 8, pal::night);
    c.outline(pal::ink);
    // A lantern hung from a peg in the rock, its light on the stone around it.
    Canvas lamp(width, height);
    lamp.set(11, 1, pal::slate);
    lamp.fill(10, 2, 3, 1, pal::stone);
    lamp.fill(10, 3, 3, 2, pal::gold);
    lamp.set(11, 3, pal::goldShine);
    lamp.set(11, 4, pal::goldLight);
    lamp.fill(10, 5, 3, 1, pal::stone);
    lamp.outline(pal::ink);
    c.paste(lamp, 0, 0);
    return c;
}

Canvas mineLocked() {
    Canvas c = rockFace(37);
    // A dark opening, boarded across.
    c.fill(4, 8, 6, 7, pal::night);
    c.fill(5, 9, 4, 6, pal::ink);
    c.fill(2, 9, 10, 2, pal::tan);
    c.fill(2, 10, 10, 1, pal::brown);
    c.fill(3, 12, 9, 2, pal::tan);
    c.fill(3, 13, 9, 1, pal::brown);
    for (int x : {3, 10}) c.set(x, 9, pal::mist);
    for (int x : {4, 10}) c.set(x, 12, pal::mist);
    c.outline(pal::ink);
    return c;
}

// A signpost with a gold coin and a plus: a spot waiting for a new dwarf.
Canvas buyMarker() {
    Canvas c(width, height);
    c.fill(6, 10, 2, 6, pal::brown);
    c.fill(6, 10, 1, 6, pal::tan);
    c.fill(1, 2, 12, 9, pal::tan);
    c.fill(1, 2, 12, 1, pal::sand);
    c.fill(1, 6, 12, 1, pal::brown);
    c.fill(1, 10, 12, 1, pal::brown);
    for (int x : {2, 11})
        for (int y : {3, 9}) c.set(x, y, pal::mist);
    c.ellipse(5.0f, 6.8f, 3.4f, 3.4f, pal::bronze);
    c.ellipse(4.8f, 6.6f, 2.7f, 2.7f, pal::gold);
    c.ellipse(4.7f, 6.5f, 1.8f, 1.8f, pal::goldLight);
    c.set(4, 5, pal::goldShine);
    c.set(3, 6, pal::goldShine);
    // A green plus badge pinned to the corner.
    c.fill(8, 1, 5, 5, pal::green);
    c.fill(10, 2, 1, 3, pal::white);
    c.fill(9, 3, 3, 1, pal::white);
    c.set(8, 1, pal::greenLight);
    c.fill(8, 5, 5, 1, pal::greenDark);
    c.outline(pal::ink);
    c.fill(5, 15, 4, 1, pal::umber);
    return c;
}

// The same sign lit up once the balance covers it: a gold rim and a glint, so it catches the eye.
Canvas buyMarkerLit() {
    Canvas c = buyMarker();
    c.outline(pal::goldLight);
    for (auto [x, y] : {std::pair{0, 1}, std::pair{13, 11}, std::pair{1, 12}}) c.set(x, y, pal::goldShine);
    return c;
}

// A burst of sparks where a new dwarf arrives, spreading and thinning over its frames.
Canvas hireBurst(int frame) {
    constexpr int size = 28;
    Canvas c(size, size);
    const float radius = 4.0f + 3.0f * static_cast<float>(frame);
    for (int i = 0; i < 8; ++i) {
        const float angle = 0.785398f * static_cast<float>(i) + 0.2f * static_cast<float>(frame);
        const int x = static_cast<int>(std::lround(size / 2.0f + radius * std::cos(angle)));
        const int y = static_cast<int>(std::lround(size / 2.0f + radius * std::sin(angle)));
        const std::uint32_t tone = frame < 2 ? pal::goldShine : frame < 3 ? pal::goldLight : pal::gold;
        c.set(x, y, tone);
        if (frame < 3) {
            c.set(x + 1, y, tone);
            c.set(x, y + 1, tone);
        }
        if (frame == 0) c.set(x - 1, y, pal::white);
    }
    if (frame == 0) c.ellipse(size / 2.0f, size / 2.0f, 3.0f, 3.0f, pal::goldShine);
    return c;
}

}  // namespace

void buildMineArt() {
    publish("buyMarkerLit", buyMarkerLit(), width / 2.0f, height);
    for (int f = 0; f < 4; ++f) publish("hireBurst_" + std::to_string(f), hireBurst(f), 14, 14);
    publish("mine", mine(), width / 2.0f, height);
    publish("mineLocked", mineLocked(), width / 2.0f, height);
    publish("buyMarker", buyMarker(), width / 2.0f, height);
}

}  // namespace gf

/*
 * Paints a 32 by 32 round portrait of each dwarf kind, built mainly from shapes where the walking
 * frames use character pictures. portrait layers three canvases: a ringed tunnel backdrop, the
 * bust cut to a circle, and the hat pasted over the ring. The painters take the kind's own colours
 * by letter from its Legend, while the beard and hat enums choose the shapes. Later paint covers
 * earlier paint, so shoulders, hood, face and beard must be painted in that order.
 */
#include <algorithm>
#include <array>
#include <string>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/DwarfCast.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

// The painters below use literal coordinates made for this size, and centre is half of it, so
// changing the number alone does not rescale the art.
constexpr int portraitSize = 32;
constexpr float centre = 16.0f;

struct Tones {
    std::uint32_t dark, mid, light;
};

// The letters come in as main, shade, light, but the struct starts with dark, the order
// Canvas::ball takes. For the miner 'H', 'h', 'L' give dark gold, mid goldLight, light goldShine.
Tones tones(const Legend& c, char mid, char dark, char light) {
    return {c.colour(dark), c.colour(mid), c.colour(light)};
}

// Half-widths of the beard, row by row from just under the nose.
const std::array<int, 12>& beardProfile(DwarfBeard beard) {
    // Indexed by DwarfBeard, so the rows keep the enum's order. A half-width h fills columns 16 -
    // h to 15 + h: 7 gives 14 pixels, 0 draws nothing.
    static const std::array<int, 12> profiles[] = {
        {7, 8, 8, 8, 8, 7, 7, 6, 5, 4, 2, 0},      // Full
        {7, 8, 8, 7, 7, 6, 6, 5, 5, 4, 3, 2},      // Long
        {7, 7, 7, 6, 5, 3, 0, 0, 0, 0, 0, 0},      // Short
        {8, 9, 10, 10, 10, 10, 9, 8, 7, 5, 3, 0},  // Bushy
        {7, 7, 7, 6, 5, 3, 0, 0, 0, 0, 0, 0},      // Braids: plus the braids themselves
        {0, 0, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0},      // Curled: a small goatee under the moustache
        {6, 6, 6, 5, 4, 0, 0, 0, 0, 0, 0, 0},      // Stubble
    };
    return profiles[static_cast<int>(beard)];
}

void paintShoulders(Canvas& c, const Legend& k) {
    for (int y = 23; y < portraitSize; ++y) {
        const int half = std::min(13, 7 + (y - 23) * 2);
        for (int x = 16 - half; x < 16 + half; ++x) {
            const bool shaded = x > 16 + half - 4 || y == portraitSize - 1;
            c.set(x, y, shaded ? k.colour('c') : k.colour('C'));
        }
    }
    c.fill(12, 30, 8, 2, k.colour('K'));
    c.fill(15, 30, 2, 2, k.colour('G'));
}

void paintFace(Canvas& c, const Legend& k) {
    c.ball(centre, 15.5f, 6.8f, 7.2f, pal::skinShade, pal::skin, pal::skin);
    c.ellipse(9.2f, 16.0f, 1.4f, 1.8f, pal::skinShade);
    c.ellipse(22.8f, 16.0f, 1.4f, 1.8f, pal::skinShade);
    // Brows, eyes with a glint, rosy cheeks, and the big nose every dwarf is proud of.
    c.fill(11, 12, 4, 1, k.colour('B'));
    c.fill(18, 12, 4, 1, k.colour('B'));
    c.set(11, 11, k.colour('W'));
    c.set(21, 11, k.colour('W'));
    for (int ex : {12, 19}) {
        c.fill(ex, 13, 2, 3, pal::ink);
        c.set(ex, 13, pal::white);
    }
    c.fill(10, 17, 2, 1, pal::rose);
    c.fill(21, 17, 2, 1, pal::rose);
    c.ball(centre, 17.0f, 2.6f, 2.3f, pal::rose, pal::skin, pal::skin);
    c.set(15, 16, pal::white);
}

void paintBeard(Canvas& c, const DwarfLook& kind) {
    const Legend& k = kind.colours;
    const auto& profile = beardProfile(kind.beard);
    for (int row = 0; row < 12; ++row) {
        const int y = 19 + row, half = profile[row];
        for (int x = 16 - half; x < 16 + half; ++x) {
            // Strands: every third column a shade darker, the lit side brighter.
            const bool strand = (x + row / 3) % 3 == 0;
            // The lit test wins over the strands, and row / 3 moves these one column left every
            // three rows. For a full beard, row 0 runs from x = 9 to 22: 9 and 10 are light, 12,
            // 15, 18 and the last two dark.
            const bool lit = x < 16 - half + 2 && row < 6;
            c.set(x, y, lit ? k.colour('W') : strand || x >= 16 + half - 2 ? k.colour('b') : k.colour('B'));
        }
    }
    if (kind.beard == DwarfBeard::Braids) {
        for (int bx : {11, 19}) {
            for (int y = 24; y < 31; ++y) c.fill(bx, y, 2, 1, (y % 2) ? k.colour('B') : k.colour('b'));
            c.fill(bx, 28, 2, 1, k.colour('G'));
        }
    }
    // The moustache, two lobes over the mouth.
    const bool curled = kind.beard == DwarfBeard::Curled;
    c.ellipse(13.0f, 19.8f, 3.4f, 1.5f, k.colour('B'));
    c.ellipse(19.0f, 19.8f, 3.4f, 1.5f, k.colour('B'));
    c.fill(11, 19, 3, 1, k.colour('W'));
    if (curled) {
        c.set(9, 19, k.colour('B'));
        c.set(8, 18, k.colour('B'));
        c.set(23, 19, k.colour('B'));
        c.set(24, 18, k.colour('B'));
        c.fill(15, 22, 2, 1, pal::blood);
    }
    // Only the curled and stubble beards show a mouth. It comes after the profile, whose row 3 has
    // already covered y = 22.
    if (kind.beard == DwarfBeard::Stubble) c.fill(14, 22, 4, 1, pal::blood);
}

// The crown of a hat: the upper half of a lit ball, standing on the brim line.
void dome(Canvas& c, float cx, int brim, float rx, float ry, const Tones& t) {
    // A canvas of its own, because clearing everything from the brim row down would erase what c
    // already holds; paste then copies only the painted pixels. With brim 10, rows 0 to 9 remain.
    Canvas ball(portraitSize, portraitSize);
    ball.ball(cx, static_cast<float>(brim), rx, ry, t.dark, t.mid, t.light);
    ball.fill(0, brim, portraitSize, portraitSize - brim, pal::none);
    c.paste(ball, 0, 0);
}

void paintHood(Canvas& c, const DwarfLook& kind) {
    if (kind.hat != DwarfHat::Cowl) return;
    const Tones hood = tones(kind.colours, 'H', 'h', 'L');
    // Painted before the face, which covers much of the dark opening; paintHat later adds the
    // front edge over the brow.
    c.ball(centre, 15.0f, 10.0f, 11.0f, hood.dark, hood.mid, hood.light);
    c.ellipse(centre, 16.5f, 7.5f, 8.5f, pal::umber);
}

void paintHat(Canvas& c, const DwarfLook& kind) {
    const Legend& k = kind.colours;
    const Tones hat = tones(k, 'H', 'h', 'L');
    switch (kind.hat) {
        case DwarfHat::MinerHelmet:
            dome(c, centre, 10, 8.5f, 8.0f, hat);
            c.fill(5, 10, 22, 2, hat.dark);
            c.fill(5, 10, 22, 1, hat.mid);
            c.ellipse(centre, 6.0f, 2.6f, 2.6f, pal::gold);
            c.ellipse(centre, 6.0f, 1.6f, 1.6f, pal::goldShine);
            c.set(15, 5, pal::white);
            break;
        case DwarfHat::PointedHood:
            for (int y = 0; y < 12; ++y) {
                // The left edge leans in above row 4 and the right edge grows by 3 pixels every 2
                // rows. Row 0 has left 11 and right 10 and stays empty; row 4 runs from 7 to 16.
                const int left = 7 - std::max(0, y - 9) + std::max(0, 4 - y) * 1, right = 10 + y * 3 / 2;
                for (int x = left; x <= std::min(right, 25); ++x)
                    c.set(x, y, x < left + 2 ? hat.light : x > right - 3 ? hat.dark : hat.mid);
            }
            c.fill(7, 10, 19, 2, hat.dark);
            c.fill(7, 12, 2, 8, hat.mid);
            c.fill(24, 12, 2, 8, hat.dark);
            break;
        case DwarfHat::HornedHelmet:
            // The horns rise a row per step and lean out a column every two: the left one goes
            // from (4, 9) to (2, 4), with the last two steps white.
            for (int i = 0; i < 6; ++i) {
                c.fill(4 - i / 2, 9 - i, 2, 1, i > 3 ? pal::white : k.colour('A'));
                c.fill(26 + i / 2, 9 - i, 2, 1, i > 3 ? pal::white : k.colour('A'));
            }
            dome(c, centre, 10, 8.0f, 7.5f, hat);
            c.fill(7, 10, 18, 2, hat.dark);
            for (int x = 9; x < 24; x += 4) c.set(x, 10, pal::white);
            c.fill(15, 3, 2, 7, hat.light);
            break;
        case DwarfHat::FeatherCap:
            for (int i = 0; i < 8; ++i) c.fill(7 - i / 3, 7 - i, 2, 1, i % 2 ? k.colour('A') : pal::blood);
            dome(c, centre, 10, 7.5f, 7.0f, hat);
            c.fill(8, 9, 22, 2, hat.dark);
            c.fill(8, 9, 22, 1, hat.mid);
            break;
        case DwarfHat::GoggleCap:
            dome(c, centre, 10, 7.5f, 7.0f, hat);
            c.fill(8, 9, 16, 2, pal::umber);
            for (float gx : {12.5f, 19.5f}) {
                c.ellipse(gx, 10.5f, 2.6f, 2.3f, k.colour('G'));
                c.ellipse(gx, 10.5f, 1.6f, 1.4f, k.colour('A'));
                c.set(static_cast<int>(gx) - 1, 9, pal::white);
            }
            break;
        case DwarfHat::Bandana:
            dome(c, centre, 11, 7.2f, 6.0f, hat);
            c.fill(9, 10, 14, 1, hat.mid);
            for (int x = 10; x < 23; x += 3) c.set(x, 8, pal::white);
            c.fill(4, 11, 4, 2, hat.mid);
            c.fill(3, 13, 3, 2, hat.dark);
            c.set(2, 15, hat.dark);
            break;
        case DwarfHat::Cowl:
            dome(c, centre, 11, 9.0f, 9.0f, hat);
            c.fill(8, 10, 16, 1, hat.dark);
            break;
        case DwarfHat::TopHat:
            c.fill(10, 0, 12, 10, hat.mid);
            c.fill(10, 0, 2, 10, hat.light);
            c.fill(19, 0, 3, 10, hat.dark);
            // The band follows the light and dark columns so that it runs unbroken across them.
            c.fill(10, 7, 12, 2, k.colour('A'));
            c.fill(6, 10, 20, 2, hat.dark);
            c.fill(6, 10, 20, 1, hat.mid);
            break;
        case DwarfHat::FurCap:
            dome(c, centre, 9, 7.0f, 6.5f, hat);
            for (int x = 7; x < 26; ++x)
                for (int y = 8; y < 12; ++y) c.set(x, y, scatter(x, y, 8) % 3 ? k.colour('L') : pal::white);
            for (int y = 12; y < 20; ++y) {
                c.fill(7, y, 3, 1, scatter(7, y, 9) % 2 ? k.colour('L') : pal::white);
                c.fill(23, y, 3, 1, scatter(23, y, 9) % 2 ? k.colour('L') : pal::mist);
            }
            break;
        case DwarfHat::StrawHat:
            dome(c, centre, 10, 6.5f, 7.0f, hat);
            for (int x = 1; x < 31; ++x) c.fill(x, 10, 1, 2, (x % 3 == 0) ? hat.dark : hat.mid);
            // Overwrites the upper brim row, which leaves the weave showing in row 11 only.
            c.fill(1, 10, 30, 1, hat.light);
            c.fill(10, 8, 12, 2, k.colour('A'));
            break;
    }
}

Canvas portrait(const DwarfLook& kind) {
    Canvas back(portraitSize, portraitSize);
    // Each smaller disc leaves a rim of the one before, so they must run from large to small.
    back.ellipse(centre, centre, 15.5f, 15.5f, pal::ink);
    back.ellipse(centre, centre, 14.6f, 14.6f, pal::bronze);
    back.ellipse(centre, centre, 13.8f, 13.8f, pal::gold);
    back.ellipse(centre - 0.4f, centre - 0.4f, 13.0f, 13.0f, pal::goldLight);
    back.ellipse(centre, centre, 12.8f, 12.8f, pal::ink);
    for (int y = 0; y < portraitSize; ++y)
        for (int x = 0; x < portraitSize; ++x) {
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            if (dx * dx + dy * dy > 12.0f * 12.0f) continue;
            // Lamplight from above: a warm glow fading into the tunnel's gloom.
            const bool dither = (x + y) % 2 == 0;
            // dither is 0 or 1, so the bands mix in a checkerboard where they meet: row 9
            // alternates stone and slate, rows 20 and 21 slate and night.
            back.set(x, y, y < 9 + dither ? pal::stone : y < 20 + dither * 2 ? pal::slate : pal::night);
        }

    Canvas bust(portraitSize, portraitSize);
    paintShoulders(bust, kind.colours);
    paintHood(bust, kind);
    paintFace(bust, kind.colours);
    paintBeard(bust, kind);
    bust.outline(pal::ink);
    for (int y = 0; y < portraitSize; ++y)
        for (int x = 0; x < portraitSize; ++x) {
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            // Cuts the bust to a radius of 13, just past the backdrop's 12, so the shoulders end
            // near the ring's inner edge.
            if (dx * dx + dy * dy <= 13.0f * 13.0f && bust.filled(x, y)) back.set(x, y, bust.get(x, y));
        }

    Canvas hat(portraitSize, portraitSize);
    paintHat(hat, kind);
    hat.outline(pal::ink);
    // Pasted without the circle test, so a hat may stand over the ring: the top hat starts at y =
    // 0, while that test keeps nothing above y = 3.
    back.paste(hat, 0, 0);
    return back;
}

}  // namespace

void buildDwarfPortraits() {
    for (int k = 0; k < dwarfKindCount; ++k)
        publish("dwarf" + std::to_string(k) + "_portrait", portrait(dwarfKind(k)), portraitSize / 2.0f, portraitSize / 2.0f);
}

}  // namespace gf

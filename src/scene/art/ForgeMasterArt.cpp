#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/ForgeMasterWardrobe.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int masterSize = 24;
using Rows = MasterRows;

// clang-format off
constexpr Rows face = {
    "", "",
    ".........SSSS",
    ".......SSwSSSSS",
    "......SSSSSSSSSS",
    "......SSSSSSSSSS",
    ".....sSSeSSSSeSSs",
    ".....sSSSSSSsSSSs",
    "......SSSSNNsSSS",
    "......sSSSSSSSSs",
    ".......sSSSSSSs",
};

constexpr Rows body = {
    "", "", "", "", "", "", "", "", "", "", "",
    "...TTTTTT...TTTTTTT",
    "..UTTTTTTTTTTTTTTTtt",
    "..UTTTTTTTTTTTTTTTtt",
    "..UTTTTAAAAAAAATTTtt",
    "..TTTTTAAAAAAAATTTtt",
    "...TTTTAAAAAAAATTtt",
    "...KKKKKKKKYKKKKKKK",
    "....AAAAAAAAAAAAAAa",
    "....AAAAAAAAAAAAAAa",
    "....PPPaAAAAAAAaPPP",
    "....PPP.........PPP",
    "...FFFF.........FFFF",
    "...FFFF.........FFFF",
};

constexpr Rows anvil = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    ".......xXXXXXXXXXXXx",
    "........VVVVVVVVVVVVVv",
    "..........vVVVVVVv",
    "...........vVVVVv",
    "..........VVVVVVVv",
    ".........jjjjjjjjjJ",
    ".........jJjjjjjjJJ",
    ".........JJJJJJJJJJ",
};

// The left arm holds the workpiece with tongs; the right one swings the hammer.
constexpr Rows tongsArm = {
    "", "", "", "", "", "", "", "", "", "", "", "",
    "..RR",
    "..RRr",
    "...RRr",
    "....GG99999",
    "....GG",
};

constexpr Rows crossedArms = {
    "", "", "", "", "", "", "", "", "", "", "", "",
    "..RR...............rr",
    "..RRr.............RRr",
    "...RRRRRRRRRRRRRRRRr",
    "....rrGGrrrrrrGGrrr",
};
// clang-format on

struct Vec {
    float x, y;
};

struct Swing {
    Vec hand;
    Vec head;  // the centre of the hammer's head
    int sparks;
};

// Raised, wound back, coming down, the strike, the bounce, lifting again.
constexpr std::array<Swing, 6> swings = {{
    {{20, 6}, {18, 1.5f}, 0},
    {{21, 7}, {22, 2}, 0},
    {{21, 10}, {22, 6}, 0},
    {{19, 14}, {15, 13.5f}, 3},
    {{19, 13}, {16, 10.5f}, 2},
    {{21, 8}, {20, 3}, 0},
}};

int px(float v) {
    return static_cast<int>(std::lround(v));
}

void paintHammer(Canvas& c, Vec hand, Vec head) {
    const float dx = head.x - hand.x, dy = head.y - hand.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;
    for (float t = 0; t <= length; t += 0.5f) c.set(px(hand.x + ux * t), px(hand.y + uy * t), pal::tan);
    // The sledge's head: a block across the end of the handle, lit on its upper face.
    for (int y = px(head.y) - 4; y <= px(head.y) + 4; ++y)
        for (int x = px(head.x) - 4; x <= px(head.x) + 4; ++x) {
            const float ox = x - head.x, oy = y - head.y;
            const float l = ox * ux + oy * uy, w = -ox * uy + oy * ux;
            if (std::abs(l) > 1.5f || std::abs(w) > 2.5f) continue;
            const bool upper = (ux > 0) == (w < 0);
            c.set(x, y,
                  std::abs(w) > 1.6f ? (upper ? pal::mist : pal::slate)
                  : l < -0.5f        ? pal::pebble
                                     : pal::stone);
        }
}

void paintHammerArm(Canvas& c, const Legend& k, Vec shoulder, Vec hand) {
    c.line(px(shoulder.x), px(shoulder.y), px(hand.x), px(hand.y), k.colour('R'));
    c.line(px(shoulder.x) + 1, px(shoulder.y), px(hand.x) + 1, px(hand.y), k.colour('r'));
    c.fill(px(hand.x), px(hand.y), 2, 2, k.colour('G'));
}

void paintSparks(Canvas& c, int count) {
    // A fresh blow throws a close bright spray; the next frame leaves a few sparks further out.
    constexpr std::array<Vec, 8> close = {
        {{11, 12}, {10, 10}, {19, 12}, {20, 9}, {13, 9}, {17, 8}, {9, 13}, {21, 14}}};
    constexpr std::array<Vec, 4> far = {{{8, 9}, {21, 6}, {11, 6}, {18, 5}}};
    if (count == 3)
        for (std::size_t i = 0; i < close.size(); ++i)
            c.set(px(close[i].x), px(close[i].y), i % 3 ? pal::goldLight : pal::goldShine);
    if (count == 2)
        for (std::size_t i = 0; i < far.size(); ++i)
            c.set(px(far[i].x), px(far[i].y), i % 2 ? pal::gold : pal::goldLight);
}

Canvas figure(const ForgeMasterOutfit& outfit, int bob) {
    Canvas c(masterSize, masterSize);
    const Legend& k = outfit.colours;
    if (outfit.cape) c.draw(0, bob, *outfit.cape, k);
    c.draw(0, bob, body, k);
    if (outfit.trim) c.draw(0, bob, *outfit.trim, k);
    c.draw(0, bob, face, k);
    for (const Rows* rows : outfit.overHead)
        if (rows) c.draw(0, bob, *rows, k);
    return c;
}

Canvas working(const ForgeMasterOutfit& outfit, int frame) {
    const Swing& s = swings[frame];
    const int bob = s.sparks > 0 ? 1 : 0;
    Canvas c = figure(outfit, bob);
    c.draw(0, bob, tongsArm, outfit.colours);
    c.draw(0, 0, anvil, outfit.colours);
    // The workpiece glows hotter as the blow lands.
    c.fill(11, 15, 4, 1, s.sparks == 3 ? pal::goldShine : pal::goldLight);
    c.set(14, 15, pal::ember);
    paintHammer(c, s.hand, s.head);
    paintHammerArm(c, outfit.colours, {19, 12.0f + bob}, s.hand);
    c.outline(pal::ink);
    paintSparks(c, s.sparks);
    return c;
}

// Breathing in and out, a glance aside and a blink; a glint creeps along the idle hammer, so even a
// closed helm shows the waiting.
Canvas resting(const ForgeMasterOutfit& outfit, int frame) {
    const int bob = frame == 1 || frame == 2 ? -1 : 0;
    Canvas c = figure(outfit, bob);
    c.draw(0, bob, crossedArms, outfit.colours);
    c.draw(0, 0, anvil, outfit.colours);
    c.fill(15, 15, 5, 1, pal::tan);
    c.fill(11, 13, 4, 3, pal::stone);
    c.fill(11, 13, 4, 1, pal::mist);
    if (frame >= 2) c.set(frame == 2 ? 11 : 13, 13, pal::white);
    const int eyes = 6 + bob;
    const bool faceShows = c.get(7, eyes) == pal::skin;
    if (faceShows && frame == 2) {
        c.set(8, eyes, pal::skin);
        c.set(9, eyes, pal::ink);
        c.set(13, eyes, pal::skin);
        c.set(14, eyes, pal::ink);
    }
    if (faceShows && frame == 3) {
        c.set(8, eyes, pal::skinShade);
        c.set(13, eyes, pal::skinShade);
    }
    c.outline(pal::ink);
    return c;
}

// The head and shoulders on a gold-rimmed medal, for the costume lists.
Canvas icon(const ForgeMasterOutfit& outfit) {
    Canvas c(16, 16);
    c.ellipse(8, 8, 8, 8, pal::ink);
    c.ellipse(8, 8, 7.1f, 7.1f, pal::gold);
    c.ellipse(7.8f, 7.8f, 6.4f, 6.4f, pal::goldLight);
    c.ellipse(8, 8, 6.2f, 6.2f, pal::slate);
    c.ellipse(8, 6.5f, 4.5f, 4.0f, pal::stone);
    Canvas head(16, 16);
    head.paste(figure(outfit, 1), -4, 0);
    // Shoulders stay inside the medal; crowns and spikes may rise over its rim.
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
            if (dx * dx + dy * dy > 6.2f * 6.2f) head.set(x, y, pal::none);
        }
    head.outline(pal::ink);
    c.paste(head, 0, 0);
    return c;
}

}  // namespace

void buildForgeMasterArt() {
    for (const ForgeMasterOutfit& outfit : forgeMasterOutfits()) {
        const std::string prefix = std::string("FM") + outfit.name;
        for (int f = 0; f < 6; ++f) publish(prefix + "On_" + std::to_string(f), working(outfit, f), 12, 24);
        for (int f = 0; f < 4; ++f) publish(prefix + "Off_" + std::to_string(f), resting(outfit, f), 12, 24);
        const Canvas medal = icon(outfit);
        publish(std::string("FMIcon_") + outfit.name, medal, 8, 8);
        // The upgrade dialog asks for the icons by this longer name.
        publish(std::string("forgemaster") + outfit.name + "-icon", medal, 8, 8);
    }
}

}  // namespace gf

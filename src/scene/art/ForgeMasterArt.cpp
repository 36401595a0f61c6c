#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int size = 24;
using Rows = std::array<std::string_view, size>;

// The master faces us from behind his anvil. Colour characters a skin sets: H h L hair or helm,
// B b W beard, T t U torso (main, shade, light), A a apron or front panel, K Y belt and buckle,
// P F legs and boots, R r G arms and gloves, C c cape, E the eyes' colour.
// Fixed ones: S s N face, w shine, V v X x anvil, j J stump, and the digits for gold, gems and steel.
const Legend fixedColours = {
    {'S', pal::skin},      {'s', pal::skinShade}, {'N', pal::rose},   {'w', pal::white},    {'V', pal::stone},
    {'v', pal::slate},     {'X', pal::pebble},    {'x', pal::mist},   {'j', pal::tan},      {'J', pal::brown},
    {'0', pal::ink},       {'1', pal::goldShine}, {'2', pal::goldLight}, {'3', pal::gold},  {'4', pal::bronze},
    {'5', pal::crimson},   {'6', pal::azure},     {'7', pal::greenLight}, {'8', pal::white}, {'9', pal::mist},
    {'!', pal::ember},     {'e', pal::ink}};

constexpr Rows face = {
    "", "",
    "........SSSSSS",
    ".......SSSSSSSS",
    "......SSSSSSSSSS",
    "......SSSSSSSSSS",
    ".....sSSeSSSSeSSs",
    ".....sSSSSNNSSSSs",
    "......SSSNNNNSSS",
    "......sSSSNNSSSs",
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

constexpr Rows hairFringe = {
    "", "", "", "",
    "......H........H",
    "......HBBB..BBBH",
    "......H........H",
    "......h........h",
};

constexpr Rows hairYoung = {
    "", "",
    ".........HHHH",
    ".......HHHHHHHH",
    "......HHLHHHHHHH",
    "......HL......hH",
    "......H........h",
};

constexpr Rows hairWhite = {
    "", "", "", "",
    ".....HH........HH",
    ".....HBBBB..BBBBH",
    ".....HH........HH",
    ".....Hh........hH",
    "......h........h",
};

constexpr Rows beardFull = {
    "", "", "", "", "", "", "", "",
    "......B........B",
    "......BBB....BBB",
    "......BBBBBBBBBB",
    ".....BBBWBBBBWBBB",
    ".....BBWBBBBBBBbB",
    ".....BWBBBBBBBBbb",
    "......BBBBBBBBbB",
    ".......BBBBBBbb",
    "........BBBBbb",
    ".........BBb",
};

constexpr Rows beardShort = {
    "", "", "", "", "", "", "", "",
    "......B........B",
    "......BB......BB",
    "......BBBBBBBBBB",
    ".......BBWBBBBb",
    "........BBBBbb",
    ".........bBb",
};

constexpr Rows beardLong = {
    "", "", "", "", "", "", "",
    ".....W..........W",
    ".....BW........WB",
    ".....BBBB....BBBB",
    ".....BBBBBBBBBBBB",
    "....BBBWBBBBBWBBBB",
    "....BBWBBBBBBBBBbB",
    "....BWBBBBWBBBBBbb",
    "....BWBBBBBWBBBBbb",
    ".....BBBBBBBWBBbb",
    ".....BBBBBBBBBBbb",
    "......BBBBBBBBbb",
    "......BBBBBBBBb",
};

constexpr Rows crownSmall = {
    "",
    ".........2.2.2",
    ".........25262",
    ".........33333",
};

constexpr Rows crownGrand = {
    "......8...8...8...8",
    "......2...2...2...2",
    "......22.222.222.22",
    "......2256227226522",
    "......4333333333334",
};

constexpr Rows helmDark = {
    "........9...9",
    "........v...v..9",
    "......9.vHHHHv.v",
    "......vHHHHHHHH",
    "......HHLHHHHHHH",
    "......HLHHHHHHHh",
    ".....hH00EE00EE0Hh",
    ".....hHH!0HH0!HHh",
    "......HvHvHvHvHh",
    "......hvhvhvhvhh",
    ".......hhhhhhhh",
};

constexpr Rows helmEmerald = {
    "..........22",
    ".........2332",
    "........HH33HH",
    ".......HLL88HHH",
    "......HL8HHHHHHH",
    "......HL......hH",
    "......H........h",
    "......H........h",
    "......h........h",
};

constexpr Rows helmIron = {
    "",
    "..........99",
    "........HLLHHH",
    ".......HL9HH9HH",
    "......HLHHHHHHHH",
    "......H9HHHHHH9h",
    "......H00000000h",
    "......HHHHHHHHHh",
    "......H9H0H0H9Hh",
    ".......hHHHHHHh",
};

// Over the shoulders: the dark lord's spikes, the lord's ermine, the knights' plates, the apron's straps.
constexpr Rows trimSpikes = {
    "", "", "", "", "", "", "", "",
    "..9................9",
    "..v9..............9v",
    "..vvv............vvv",
    "..UUU............UUU",
    "..UUU............UUU",
};

constexpr Rows trimErmine = {
    "", "", "", "", "", "", "", "", "", "",
    "...8888.......8888",
    "..880888.....888808",
    "..8888880...0888888",
};

constexpr Rows trimPlates = {
    "", "", "", "", "", "", "", "", "", "", "",
    "...UUUU......UUUUU",
    "..U8UUUU....UUUU8Ut",
    "..UUUUUU....UUUUUtt",
};

constexpr Rows trimRivets = {
    "", "", "", "", "", "", "", "", "", "", "",
    "...UUUU......UUUUU",
    "..U9UU9U....U9UU9Ut",
    "..UUUUUU....UUUUUtt",
    "..9....9....9....9",
};

constexpr Rows trimStraps = {
    "", "", "", "", "", "", "", "", "", "", "",
    "......AA.....AA",
    "......AA.....AA",
    "......AA.....AA",
};

constexpr Rows cape = {
    "", "", "", "", "", "", "", "", "", "", "",
    "..CCCCCCCCCCCCCCCCCC",
    ".CCCCCCCCCCCCCCCCCCCc",
    ".CCCCCCCCCCCCCCCCCCCc",
    ".CCCCCCCCCCCCCCCCCCCc",
    ".CCCCCCCCCCCCCCCCCCCc",
    ".CCCCCCCCCCCCCCCCCCCc",
    ".CCCCCCCCCCCCCCCCCCcc",
    ".cCCCCCCCCCCCCCCCCCcc",
    ".cCCCCCCCCCCCCCCCCCcc",
    "..cCCCCCCCCCCCCCCCcc",
    "..ccCCCCCCCCCCCCCccc",
    "..cccccccccccccccccc",
};

struct Skin {
    const char* name;
    Legend colours;
    const Rows* cape;
    const Rows* trim;
    std::array<const Rows*, 4> overHead;  // drawn in order over the face: hair, beard, helm, crown
};

const Skin skins[] = {
    // A burly smith: bald and shining, brown beard, leather apron over a dark shirt.
    {"Default",
     fixedColours.with({{'H', pal::brown}, {'h', pal::umber}, {'L', pal::tan}, {'B', pal::brown}, {'b', pal::umber},
                        {'W', pal::tan}, {'T', pal::slate}, {'t', pal::night}, {'U', pal::stone}, {'A', pal::tan},
                        {'a', pal::brown}, {'K', pal::umber}, {'Y', pal::goldLight}, {'P', pal::umber},
                        {'F', pal::night}, {'R', pal::skin}, {'r', pal::skinShade}, {'G', pal::brown}}),
     nullptr, &trimStraps, {&hairFringe, &beardFull, nullptr, nullptr}},
    // Golden hair under a small crown, a young beard, blue tunic and a red cape.
    {"TheYoungKing",
     fixedColours.with({{'H', pal::goldLight}, {'h', pal::gold}, {'L', pal::goldShine}, {'B', pal::gold},
                        {'b', pal::bronze}, {'W', pal::goldLight}, {'T', pal::azure}, {'t', pal::skyDeep},
                        {'U', pal::ice}, {'A', pal::azure}, {'a', pal::goldLight}, {'K', pal::brown},
                        {'Y', pal::goldLight}, {'P', pal::skyDeep}, {'F', pal::brown}, {'R', pal::azure},
                        {'r', pal::skyDeep}, {'G', pal::tan}, {'C', pal::crimson}, {'c', pal::blood}}),
     &cape, nullptr, {&hairYoung, &beardShort, nullptr, &crownSmall}},
    // Black spiked plate, a dark red cloak, eyes burning in the visor.
    {"DarkLord",
     fixedColours.with({{'H', pal::night}, {'h', pal::ink}, {'L', pal::slate}, {'T', pal::night}, {'t', pal::ink},
                        {'U', pal::slate}, {'A', pal::slate}, {'a', pal::night}, {'K', pal::ink},
                        {'Y', pal::crimson}, {'P', pal::night}, {'F', pal::ink}, {'R', pal::slate},
                        {'r', pal::night}, {'G', pal::stone}, {'C', pal::blood}, {'c', pal::bloodDark},
                        {'E', pal::crimson}}),
     &cape, &trimSpikes, {nullptr, nullptr, &helmDark, nullptr}},
    // Gleaming green armour and an open helm with a gold crest; a copper beard.
    {"EmeraldSteel",
     fixedColours.with({{'H', pal::green}, {'h', pal::greenDark}, {'L', pal::greenLight}, {'B', pal::bronze},
                        {'b', pal::umber}, {'W', pal::gold}, {'T', pal::green}, {'t', pal::greenDark},
                        {'U', pal::greenLight}, {'A', pal::green}, {'a', pal::greenDark}, {'K', pal::greenDark},
                        {'Y', pal::goldLight}, {'P', pal::greenDark}, {'F', pal::night}, {'R', pal::green},
                        {'r', pal::greenDark}, {'G', pal::greenLight}}),
     nullptr, &trimPlates, {nullptr, &beardFull, &helmEmerald, nullptr}},
    // Riveted grey plate and a closed helm; a grey beard escapes below the visor.
    {"Ironclad",
     fixedColours.with({{'H', pal::pebble}, {'h', pal::stone}, {'L', pal::mist}, {'B', pal::brown}, {'b', pal::umber},
                        {'W', pal::tan}, {'T', pal::stone}, {'t', pal::slate}, {'U', pal::pebble},
                        {'A', pal::pebble}, {'a', pal::stone}, {'K', pal::umber}, {'Y', pal::mist},
                        {'P', pal::slate}, {'F', pal::night}, {'R', pal::pebble}, {'r', pal::stone},
                        {'G', pal::slate}}),
     nullptr, &trimRivets, {nullptr, &beardFull, &helmIron, nullptr}},
    // A grand crown, snowy hair and a beard to the floor, purple robes with an ermine collar.
    {"LordOfDwarves",
     fixedColours.with({{'H', pal::white}, {'h', pal::mist}, {'L', pal::white}, {'B', pal::white}, {'b', pal::mist},
                        {'W', pal::white}, {'T', pal::purple}, {'t', pal::purpleDark}, {'U', pal::lavender},
                        {'A', pal::purple}, {'a', pal::goldLight}, {'K', pal::gold}, {'Y', pal::goldShine},
                        {'P', pal::purpleDark}, {'F', pal::umber}, {'R', pal::purple}, {'r', pal::purpleDark},
                        {'G', pal::skin}, {'C', pal::purpleDark}, {'c', pal::night}}),
     &cape, &trimErmine, {&hairWhite, &beardLong, nullptr, &crownGrand}},
};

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

int px(float v) { return static_cast<int>(std::lround(v)); }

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
            c.set(x, y, std::abs(w) > 1.6f ? (upper ? pal::mist : pal::slate) : l < -0.5f ? pal::pebble : pal::stone);
        }
}

void paintHammerArm(Canvas& c, const Legend& k, Vec shoulder, Vec hand) {
    c.line(px(shoulder.x), px(shoulder.y), px(hand.x), px(hand.y), k.colour('R'));
    c.line(px(shoulder.x) + 1, px(shoulder.y), px(hand.x) + 1, px(hand.y), k.colour('r'));
    c.fill(px(hand.x), px(hand.y), 2, 2, k.colour('G'));
}

void paintSparks(Canvas& c, int count) {
    // A fresh blow throws a close bright spray; the next frame leaves a few sparks further out.
    constexpr std::array<Vec, 8> close = {{{11, 12}, {10, 10}, {19, 12}, {20, 9}, {13, 9}, {17, 8}, {9, 13}, {21, 14}}};
    constexpr std::array<Vec, 4> far = {{{8, 9}, {21, 6}, {11, 6}, {18, 5}}};
    if (count == 3)
        for (std::size_t i = 0; i < close.size(); ++i)
            c.set(px(close[i].x), px(close[i].y), i % 3 ? pal::goldLight : pal::goldShine);
    if (count == 2)
        for (std::size_t i = 0; i < far.size(); ++i) c.set(px(far[i].x), px(far[i].y), i % 2 ? pal::gold : pal::goldLight);
}

Canvas figure(const Skin& skin, int bob) {
    Canvas c(size, size);
    const Legend& k = skin.colours;
    if (skin.cape) c.draw(0, bob, *skin.cape, k);
    c.draw(0, bob, body, k);
    if (skin.trim) c.draw(0, bob, *skin.trim, k);
    c.draw(0, bob, face, k);
    for (const Rows* rows : skin.overHead)
        if (rows) c.draw(0, bob, *rows, k);
    return c;
}

Canvas working(const Skin& skin, int frame) {
    const Swing& s = swings[frame];
    const int bob = s.sparks > 0 ? 1 : 0;
    Canvas c = figure(skin, bob);
    c.draw(0, bob, tongsArm, skin.colours);
    c.draw(0, 0, anvil, skin.colours);
    // The workpiece glows hotter as the blow lands.
    c.fill(11, 15, 4, 1, s.sparks == 3 ? pal::goldShine : pal::goldLight);
    c.set(14, 15, pal::ember);
    paintHammer(c, s.hand, s.head);
    paintHammerArm(c, skin.colours, {19, 12.0f + bob}, s.hand);
    c.outline(pal::ink);
    paintSparks(c, s.sparks);
    return c;
}

// Breathing in and out, with a glance aside and a blink.
Canvas resting(const Skin& skin, int frame) {
    const int bob = frame == 1 || frame == 2 ? -1 : 0;
    Canvas c = figure(skin, bob);
    c.draw(0, bob, crossedArms, skin.colours);
    c.draw(0, 0, anvil, skin.colours);
    // The hammer rests on the cold anvil.
    c.fill(15, 15, 5, 1, pal::tan);
    c.fill(11, 13, 4, 3, pal::stone);
    c.fill(11, 13, 4, 1, pal::mist);
    if (frame == 2) {
        c.set(8, 6 + bob, pal::skin);
        c.set(9, 6 + bob, pal::ink);
        c.set(13, 6 + bob, pal::skin);
        c.set(14, 6 + bob, pal::ink);
    }
    if (frame == 3) {
        c.set(8, 6, pal::skinShade);
        c.set(13, 6, pal::skinShade);
    }
    c.outline(pal::ink);
    return c;
}

// The head and shoulders on a gold-rimmed medal, for the costume lists.
Canvas icon(const Skin& skin) {
    Canvas c(16, 16);
    c.ellipse(8, 8, 8, 8, pal::ink);
    c.ellipse(8, 8, 7.1f, 7.1f, pal::gold);
    c.ellipse(7.8f, 7.8f, 6.4f, 6.4f, pal::goldLight);
    c.ellipse(8, 8, 6.2f, 6.2f, pal::slate);
    c.ellipse(8, 6.5f, 4.5f, 4.0f, pal::stone);
    Canvas head(16, 16);
    head.paste(figure(skin, 1), -4, 0);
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
    for (const Skin& skin : skins) {
        const std::string prefix = std::string("FM") + skin.name;
        for (int f = 0; f < 6; ++f) publish(prefix + "On_" + std::to_string(f), working(skin, f), 12, 24);
        for (int f = 0; f < 4; ++f) publish(prefix + "Off_" + std::to_string(f), resting(skin, f), 12, 24);
        const Canvas medal = icon(skin);
        publish(std::string("FMIcon_") + skin.name, medal, 8, 8);
        // The upgrade dialog asks for the icons by this longer name.
        publish(std::string("forgemaster") + skin.name + "-icon", medal, 8, 8);
    }
}

}  // namespace gf

#include "scene/art/ForgeMasterWardrobe.h"

#include "scene/art/Palette.h"

namespace gf {

namespace {

using Rows = MasterRows;

// The master faces us from behind his anvil. Colour characters an outfit sets: H h L hair or helm,
// B b W beard, T t U torso (main, shade, light), A a apron or front panel, K Y belt and buckle,
// P F legs and boots, R r G arms and gloves, C c cape, E the eyes' colour.
// Fixed ones: S s N face, w shine, V v X x anvil, j J stump, and the digits for gold, gems and steel.
const Legend fixedColours = {
    {'S', pal::skin},    {'s', pal::skinShade}, {'N', pal::rose},       {'w', pal::white}, {'V', pal::stone},
    {'v', pal::slate},   {'X', pal::pebble},    {'x', pal::mist},       {'j', pal::tan},   {'J', pal::brown},
    {'0', pal::ink},     {'1', pal::goldShine}, {'2', pal::goldLight},  {'3', pal::gold},  {'4', pal::bronze},
    {'5', pal::crimson}, {'6', pal::azure},     {'7', pal::greenLight}, {'8', pal::white}, {'9', pal::mist},
    {'!', pal::ember},   {'e', pal::ink}};

// clang-format off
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

constexpr Rows masterBeardFull = {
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

constexpr Rows masterBeardShort = {
    "", "", "", "", "", "", "", "",
    "......B........B",
    "......BB......BB",
    "......BBBBBBBBBB",
    ".......BBWBBBBb",
    "........BBBBbb",
    ".........bBb",
};

constexpr Rows masterBeardLong = {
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
// clang-format on

// clang-format off
const ForgeMasterOutfit outfits[] = {
    // A burly smith: bald and shining, brown beard, leather apron over a dark shirt.
    {"Default",
     fixedColours.with({{'H', pal::brown}, {'h', pal::umber}, {'L', pal::tan}, {'B', pal::brown},
                        {'b', pal::umber}, {'W', pal::tan}, {'T', pal::slate}, {'t', pal::night},
                        {'U', pal::stone}, {'A', pal::tan}, {'a', pal::brown}, {'K', pal::umber},
                        {'Y', pal::goldLight}, {'P', pal::umber}, {'F', pal::night}, {'R', pal::skin},
                        {'r', pal::skinShade}, {'G', pal::brown}}),
     nullptr, &trimStraps, {&hairFringe, &masterBeardFull, nullptr, nullptr}},
    // Golden hair under a small crown, a young beard, blue tunic and a red cape.
    {"TheYoungKing",
     fixedColours.with({{'H', pal::goldLight}, {'h', pal::gold}, {'L', pal::goldShine}, {'B', pal::gold},
                        {'b', pal::bronze}, {'W', pal::goldLight}, {'T', pal::azure}, {'t', pal::skyDeep},
                        {'U', pal::ice}, {'A', pal::azure}, {'a', pal::goldLight}, {'K', pal::brown},
                        {'Y', pal::goldLight}, {'P', pal::skyDeep}, {'F', pal::brown}, {'R', pal::azure},
                        {'r', pal::skyDeep}, {'G', pal::tan}, {'C', pal::crimson}, {'c', pal::blood}}),
     &cape, nullptr, {&hairYoung, &masterBeardShort, nullptr, &crownSmall}},
    // Black spiked plate, a dark red cloak, eyes burning in the visor.
    {"DarkLord",
     fixedColours.with({{'H', pal::night}, {'h', pal::ink}, {'L', pal::slate}, {'T', pal::night},
                        {'t', pal::ink}, {'U', pal::slate}, {'A', pal::slate}, {'a', pal::night},
                        {'K', pal::ink}, {'Y', pal::crimson}, {'P', pal::night}, {'F', pal::ink},
                        {'R', pal::slate}, {'r', pal::night}, {'G', pal::stone}, {'C', pal::blood},
                        {'c', pal::bloodDark}, {'E', pal::crimson}}),
     &cape, &trimSpikes, {nullptr, nullptr, &helmDark, nullptr}},
    // Gleaming green armour and an open helm with a gold crest; a copper beard.
    {"EmeraldSteel",
     fixedColours.with({{'H', pal::green}, {'h', pal::greenDark}, {'L', pal::greenLight}, {'B', pal::bronze},
                        {'b', pal::umber}, {'W', pal::gold}, {'T', pal::green}, {'t', pal::greenDark},
                        {'U', pal::greenLight}, {'A', pal::green}, {'a', pal::greenDark}, {'K', pal::night},
                        {'Y', pal::goldLight}, {'P', pal::greenDark}, {'F', pal::night}, {'R', pal::green},
                        {'r', pal::greenDark}, {'G', pal::greenLight}}),
     nullptr, &trimPlates, {nullptr, &masterBeardFull, &helmEmerald, nullptr}},
    // Riveted grey plate and a closed helm; a brown beard escapes below the visor.
    {"Ironclad",
     fixedColours.with({{'H', pal::pebble}, {'h', pal::stone}, {'L', pal::mist}, {'B', pal::brown},
                        {'b', pal::umber}, {'W', pal::tan}, {'T', pal::stone}, {'t', pal::slate},
                        {'U', pal::pebble}, {'A', pal::pebble}, {'a', pal::stone}, {'K', pal::umber},
                        {'Y', pal::mist}, {'P', pal::slate}, {'F', pal::night}, {'R', pal::pebble},
                        {'r', pal::stone}, {'G', pal::slate}}),
     nullptr, &trimRivets, {nullptr, &masterBeardFull, &helmIron, nullptr}},
    // A grand crown, snowy hair and a beard to the floor, purple robes with an ermine collar.
    {"LordOfDwarves",
     fixedColours.with({{'H', pal::white}, {'h', pal::mist}, {'L', pal::white}, {'B', pal::white},
                        {'b', pal::mist}, {'W', pal::white}, {'T', pal::purple}, {'t', pal::purpleDark},
                        {'U', pal::lavender}, {'A', pal::purple}, {'a', pal::goldLight}, {'K', pal::gold},
                        {'Y', pal::goldShine}, {'P', pal::purpleDark}, {'F', pal::umber}, {'R', pal::purple},
                        {'r', pal::purpleDark}, {'G', pal::skin}, {'C', pal::purpleDark}, {'c', pal::night}}),
     &cape, &trimErmine, {&hairWhite, &masterBeardLong, nullptr, &crownGrand}},
};
// clang-format on

}  // namespace

std::span<const ForgeMasterOutfit> forgeMasterOutfits() {
    return outfits;
}

}  // namespace gf

/*
 * Paints the walking and digging frames of each dwarf kind by stacking small character pictures on
 * one 12 by 12 canvas. buildDwarfArt pairs legs with an arm pose in a Frame, dwarfFrame adds the
 * torso and the beard and hat of the kind's DwarfLook, and publish stores the result under a name.
 * The pictures share one grid, so a part needs no offset of its own, and empty rows stand for the
 * places it leaves alone. Letters become colours only when drawn, so one picture can serve several
 * kinds.
 */
#include <array>
#include <string>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/DwarfCast.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

using DwarfRows = std::array<std::string_view, 12>;

// clang-format off
constexpr DwarfRows beardFull = {
    "", "", "", "", "", "",
    "...BBBBBBBB.",
    "...BBBWBBBb.",
    "....BWBBBb..",
    ".....bBBb...",
    "", "",
};
constexpr DwarfRows beardLong = {
    "", "", "", "", "", "",
    "...BBBBBBBB.",
    "...BBWBBBBb.",
    "....BWBBBb..",
    "....BBWBBb..",
    ".....BBBb...",
    "......bb....",
};
constexpr DwarfRows beardShort = {
    "", "", "", "", "", "",
    "...BBBBBBBB.",
    "....bBBBBb..",
    "", "", "", "",
};
constexpr DwarfRows beardBushy = {
    "", "", "", "", "",
    "...B........",
    "..BBBBBBBBB.",
    "..BBWBBBWBBb",
    "...BBBBBBBb.",
    "....bBBBbb..",
    "", "",
};
// The beads use 'G', the same letter as the belt buckle, so they take its colour: goldLight on the
// warrior, mist on the northerner.
constexpr DwarfRows beardBraids = {
    "", "", "", "", "", "",
    "...BBBBBBBB.",
    "....BBWBBb..",
    ".....B..B...",
    ".....G..G...",
    "", "",
};
constexpr DwarfRows beardCurled = {
    "", "", "", "", "",
    "...........B",
    ".......BBBBB",
    "........BB..",
    "........B...",
    "", "", "",
};
constexpr DwarfRows beardStubble = {
    "", "", "", "", "", "",
    "....sbbBBBB.",
    ".....bbbb...",
    "", "", "", "",
};

constexpr DwarfRows hatHelmet = {
    "",
    "....HHHH....",
    "...HHLLHHA..",
    "..hhhhhhhhA.",
    "", "", "", "", "", "", "", "",
};
constexpr DwarfRows hatPointedHood = {
    "..H.........",
    "..HH........",
    "..HHHLH.....",
    "..hHHHHHH...",
    "..hh........",
    "", "", "", "", "", "", "",
};
constexpr DwarfRows hatHorned = {
    ".A.......A..",
    ".A..HHHH.A..",
    "..AHHLHHHA..",
    "...hhhhhh...",
    "", "", "", "", "", "", "", "",
};
constexpr DwarfRows hatFeatherCap = {
    "..A.........",
    "...AHHH.....",
    "...HHHLHH...",
    "..hhhhhhhhh.",
    "", "", "", "", "", "", "", "",
};
constexpr DwarfRows hatGoggles = {
    "",
    "....HHHH....",
    "...HHHLHH...",
    "...hGAGAG...",
    "", "", "", "", "", "", "", "",
};
// No 'A' appears here, in the cowl or in the fur cap, and the kinds wearing these three give 'A'
// no colour. An accent added to one of them stays invisible until its kind defines the letter.
constexpr DwarfRows hatBandana = {
    "", "",
    "....HHHHH...",
    ".hHHHLHHHH..",
    "hh..........",
    "", "", "", "", "", "", "",
};
constexpr DwarfRows hatCowl = {
    "",
    "...HHHH.....",
    "..HHHLHHH...",
    "..HHhhhhhh..",
    "..HH........",
    "..Hh........",
    "", "", "", "", "", "",
};
constexpr DwarfRows hatTopHat = {
    "....HHHL....",
    "....HHHL....",
    "....AAAA....",
    "..hhhhhhhh..",
    "", "", "", "", "", "", "", "",
};
constexpr DwarfRows hatFur = {
    "",
    "....HHHH....",
    "...HHHLHH...",
    "..LLLLLLL...",
    "..LL........",
    "", "", "", "", "", "", "",
};
constexpr DwarfRows hatStraw = {
    "",
    ".....HHH....",
    "....HHLHH...",
    ".hhhhAhhhhh.",
    "", "", "", "", "", "", "", "",
};
// clang-format on

const DwarfRows& hatRows(DwarfHat hat) {
    // Must keep the order of DwarfHat, since the enum value is the index: Cowl is 6 and finds
    // hatCowl. A new hat needs its entry at the matching place.
    static constexpr const DwarfRows* rows[] = {&hatHelmet,  &hatPointedHood, &hatHorned, &hatFeatherCap,
                                                &hatGoggles, &hatBandana,     &hatCowl,   &hatTopHat,
                                                &hatFur,     &hatStraw};
    return *rows[static_cast<int>(hat)];
}

const DwarfRows& beardRows(DwarfBeard beard) {
    // Indexed the same way by DwarfBeard, so Braids, value 4, finds beardBraids.
    static constexpr const DwarfRows* rows[] = {&beardFull,   &beardLong,   &beardShort,  &beardBushy,
                                                &beardBraids, &beardCurled, &beardStubble};
    return *rows[static_cast<int>(beard)];
}

// Facing right: the back of the head at the left, the nose at the right. Beard and hat go on top.
// clang-format off
constexpr DwarfRows torso = {
    "............",
    "............",
    "............",
    "....SSSSS...",
    "...SSSSSeSS.",
    "...sSSSSSNN.",
    "..CCCCCCC...",
    ".CCCCCCCC...",
    ".cCCCCCCC...",
    ".KKKKKKGK...",
    "............",
    "............",
};

// Four steps of a hopping walk: contact, push off, contact on the other foot, float.
constexpr std::array<DwarfRows, 4> walkLegs = {{
    {
        "", "", "", "", "", "", "", "", "", "",
        "..PP...PP...",
        ".FFF...FFFF.",
    },
    {
        "", "", "", "", "", "", "", "", "", "",
        "..PP..PP....",
        "..FF..FFF...",
    },
    {
        "", "", "", "", "", "", "", "", "", "",
        "...PP.PP....",
        "..FFF.FFFF..",
    },
    {
        "", "", "", "", "", "", "", "", "", "",
        "...PPPP.....",
        "..FF.FFF....",
    },
}};
constexpr DwarfRows standLegs = {
    "", "", "", "", "", "", "", "", "", "",
    "..PP..PP....",
    ".FFF..FFFF..",
};

// The near arm and the pickaxe, one picture per pose. T handle, I w i the iron head (lit, shine,
// shaded), C c the sleeve, S s the hand, * + a spark where the pick bites.
constexpr DwarfRows carry = {
    "",
    "i...........",
    "Iw..........",
    "I.t.........",
    "I..t........",
    "i...t.......",
    ".....t......",
    "...CCcSt....",
    "....ccs.....",
    "", "", "",
};

// Order matters: raised behind the back, overhead, striking with sparks, drawn back up.
// buildDwarfArt takes pose f for dig frame f and draws pose 0 behind the body.
constexpr std::array<DwarfRows, 4> swing = {{
    {
        "iIIwI.......",
        "i.T.........",
        "..T.........",
        "...T........",
        "...T........",
        "....S.......",
        "...CcS......",
        "...cc.......",
        "", "", "", "",
    },
    {
        "....iIIIwI..",
        "....i.T...I.",
        "......T.....",
        "......T.....",
        "......T.....",
        "......S.....",
        "....CcS.....",
        "....cc......",
        "", "", "", "",
    },
    {
        "", "", "", "", "", "",
        "...........w",
        "...........I",
        "....CCSTTTTI",
        ".....ccs...I",
        "..........*i",
        ".........+.*",
    },
    {
        "",
        "..........wi",
        "...........I",
        "........iT.I",
        ".........T..",
        "........T...",
        ".......T....",
        "....CCcS....",
        ".....cs.....",
        "", "", "",
    },
}};
// clang-format on

struct Frame {
    const DwarfRows* legs;
    const DwarfRows* arm;
    // Rows added to everything but the legs; negative lifts, as y grows downward.
    int bob;
    bool armBehind;
};

Canvas dwarfFrame(const DwarfLook& kind, const Frame& frame) {
    // The pick's letters are free in the kinds' legends, so adding them recolours nothing of the
    // dwarf. Case counts: 'w' is the iron's shine and 'W' the beard's.
    const Legend legend = kind.colours.with({{'T', pal::tan},
                                             {'I', pal::mist},
                                             {'w', pal::white},
                                             {'i', pal::pebble},
                                             {'*', pal::goldShine},
                                             {'+', pal::goldLight}});
    Canvas canvas(12, 12);
    // The legs ignore bob, so the feet stay down while the body rises. At -1 the belt in row 9
    // lands on y = 8 and the trousers stay at 10; a hat that starts in row 0 loses that row to
    // clipping.
    canvas.draw(0, 0, *frame.legs, legend);
    // Goes under the torso, which then hides the hand and sleeve of the raised arm.
    if (frame.armBehind) canvas.draw(0, frame.bob, *frame.arm, legend);
    canvas.draw(0, frame.bob, torso, legend);
    canvas.draw(0, frame.bob, beardRows(kind.beard), legend);
    canvas.draw(0, frame.bob, hatRows(kind.hat), legend);
    if (!frame.armBehind) canvas.draw(0, frame.bob, *frame.arm, legend);
    // Last, so the ring follows the finished silhouette and not each part.
    canvas.outline(pal::ink);
    return canvas;
}

}  // namespace

void buildDwarfArt() {
    for (int k = 0; k < dwarfKindCount; ++k) {
        const DwarfLook& kind = dwarfKind(k);
        const std::string prefix = "dwarf" + std::to_string(k);
        for (int f = 0; f < 4; ++f) {
            // Odd frames, push off and float, ride one pixel higher.
            const Frame walk = {&walkLegs[f], &carry, f % 2 == 1 ? -1 : 0, false};
            const Frame dig = {&standLegs, &swing[f], 0, f == 0};
            // The pivot is half the width and the full height, equal for all frames so the dwarf
            // keeps its footing when the picture changes.
            publish(prefix + "_walk_" + std::to_string(f), dwarfFrame(kind, walk), 6, 12);
            publish(prefix + "_dig_" + std::to_string(f), dwarfFrame(kind, dig), 6, 12);
        }
    }
}

}  // namespace gf

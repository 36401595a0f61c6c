#pragma once

#include "scene/art/Canvas.h"

namespace gf {

enum class DwarfHat {
    MinerHelmet,
    PointedHood,
    HornedHelmet,
    FeatherCap,
    GoggleCap,
    Bandana,
    Cowl,
    TopHat,
    FurCap,
    StrawHat
};
enum class DwarfBeard { Full, Long, Short, Bushy, Braids, Curled, Stubble };

// One of the ten kinds of dwarf. Colour characters: H h L A hat (main, shade, light, accent),
// B b W beard (main, shade, light), C c coat, K G belt and buckle, P trousers, F boots; skin, eye and
// nose (S s e N) are the same for all.
struct DwarfLook {
    Legend colours;
    DwarfHat hat;
    DwarfBeard beard;
};

constexpr int dwarfKindCount = 10;

const DwarfLook& dwarfKind(int k);

}  // namespace gf

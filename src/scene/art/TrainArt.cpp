#include <array>
#include <string_view>

#include "scene/art/ArtSections.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

const Legend trainColours = {
    {'o', pal::ink},     {'M', pal::mist},   {'m', pal::pebble},    {'W', pal::tan},
    {'w', pal::brown},   {'u', pal::umber},  {'V', pal::stone},     {'v', pal::slate},
    {'R', pal::crimson}, {'r', pal::blood},  {'1', pal::goldShine}, {'2', pal::goldLight},
    {'3', pal::gold},    {'4', pal::bronze}, {'i', pal::ice},       {'*', pal::white}};

// A minecart from the side: iron rim, plank body with iron corners, two wheels.
// clang-format off
constexpr std::array<std::string_view, 8> cart = {
    "oooooooooooo",
    "oMMMMMMMMMMo",
    "omWWWWWWWWmo",
    ".omwwwwwwmo.",
    ".omWWWWWWmo.",
    ".ovvvvvvvvo.",
    "..oVMo.oVMo.",
    "...oo...oo..",
};

// The little engine that leads the train: a red boiler with gold bands, a chimney and a cab.
constexpr std::array<std::string_view, 10> trainHead = {
    "..ooo.........",
    ".o2M2o........",
    "..oVo..ooooooo",
    ".ooVoooo22222o",
    "oRRRRRR2oRiiRo",
    "oR2RR2R3oRi*Ro",
    "or3rr3r3orRRro",
    "ovvvvvvvvvvvvo",
    "ooVMoooooooVMo",
    ".ooo.......ooo",
};

constexpr std::array<std::string_view, 4> goldPile = {
    "...oo...",
    "..o12o..",
    ".o2312oo",
    "o233223o",
};

constexpr std::array<std::string_view, 4> nugget = {
    ".oo.",
    "o12o",
    "o23o",
    ".oo.",
};
// clang-format on

template <std::size_t N>
Canvas paint(int width, const std::array<std::string_view, N>& rows) {
    Canvas c(width, static_cast<int>(N));
    c.draw(0, 0, rows, trainColours);
    return c;
}

}  // namespace

void buildTrainArt() {
    publish("cart", paint(12, cart), 6, 0);
    publish("trainHead", paint(14, trainHead), 7, 10);
    publish("goldPile", paint(8, goldPile), 4, 4);
    publish("nugget", paint(4, nugget), 2, 2);
}

}  // namespace gf

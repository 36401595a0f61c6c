#pragma once

#include <array>
#include <cstdint>

// The one palette every sprite is painted from. Keeping the whole game to these colours is what makes
// sprites from different files sit together on screen.
namespace gf::pal {

constexpr std::uint32_t opaque(std::uint32_t rgb) {
    return (rgb << 8) | 0xFFu;
}

constexpr std::uint32_t none = 0;

// Outline and the cool greys of rock and steel.
constexpr std::uint32_t ink = opaque(0x140c1c);
constexpr std::uint32_t night = opaque(0x2a2138);
constexpr std::uint32_t slate = opaque(0x3d3b5a);
constexpr std::uint32_t stone = opaque(0x5b5e7e);
constexpr std::uint32_t pebble = opaque(0x8389a3);
constexpr std::uint32_t mist = opaque(0xbcc3d3);
constexpr std::uint32_t white = opaque(0xffffff);

// Earth, wood, leather and parchment.
constexpr std::uint32_t umber = opaque(0x3e2723);
constexpr std::uint32_t brown = opaque(0x6e4530);
constexpr std::uint32_t tan = opaque(0xa0693f);
constexpr std::uint32_t sand = opaque(0xd6a064);
constexpr std::uint32_t parchment = opaque(0xf0dca8);

constexpr std::uint32_t skinShade = opaque(0xc06a4a);
constexpr std::uint32_t skin = opaque(0xf0b08a);

// Gold and fire, darkest to brightest.
constexpr std::uint32_t bronze = opaque(0xa04c14);
constexpr std::uint32_t gold = opaque(0xe8951c);
constexpr std::uint32_t goldLight = opaque(0xffd03a);
constexpr std::uint32_t goldShine = opaque(0xfff4a0);
constexpr std::uint32_t ember = opaque(0xe0481c);

// Blood ingots, capes and warnings.
constexpr std::uint32_t bloodDark = opaque(0x4c0a1a);
constexpr std::uint32_t blood = opaque(0x8e1626);
constexpr std::uint32_t crimson = opaque(0xcc2f3a);

// Emerald steel and grass.
constexpr std::uint32_t greenDark = opaque(0x1b4a34);
constexpr std::uint32_t green = opaque(0x2f8a48);
constexpr std::uint32_t greenLight = opaque(0x72d66a);

// Sky, gems and royal cloth.
constexpr std::uint32_t skyDeep = opaque(0x1f2a5e);
constexpr std::uint32_t azure = opaque(0x3f76c4);
constexpr std::uint32_t ice = opaque(0x94d2e6);
constexpr std::uint32_t lavender = opaque(0x8a6aae);
constexpr std::uint32_t rose = opaque(0xd46a7e);
constexpr std::uint32_t purpleDark = opaque(0x3e1f5e);
constexpr std::uint32_t purple = opaque(0x7a3c9e);

constexpr std::array<std::uint32_t, 32> all = {
    ink,        night,     slate, stone,     pebble,    mist,    white,      umber,
    brown,      tan,       sand,  parchment, skinShade, skin,    bronze,     gold,
    goldLight,  goldShine, ember, bloodDark, blood,     crimson, greenDark,  green,
    greenLight, skyDeep,   azure, ice,       lavender,  rose,    purpleDark, purple};

}  // namespace gf::pal

#pragma once

#include <array>
#include <string_view>

namespace gf {

// The ten dwarves, one kind per row: each row's mines are worked by the same family.
struct DwarfKind {
    std::string_view name;
    std::string_view portrait;
};

inline constexpr std::array<DwarfKind, 10> dwarfKinds = {{
    {"Borin Lampbeard", "dwarf0_portrait"},    // lamp helmet, brown beard: the first to dig
    {"Old Gimwald", "dwarf1_portrait"},        // red hood, long white beard
    {"Hilda Ironhorn", "dwarf2_portrait"},     // horned helmet, ginger braids
    {"Fenn Featherhat", "dwarf3_portrait"},    // green cap with a red feather
    {"Grumbold Cogs", "dwarf4_portrait"},      // brass goggles, bushy grey beard
    {"Brakka the Bold", "dwarf5_portrait"},    // red bandana, a beard like a bush
    {"Elder Mornvald", "dwarf6_portrait"},     // hooded cowl, silver beard
    {"Sir Aurelio", "dwarf7_portrait"},        // top hat and curled moustache
    {"Sigrun Frostbraid", "dwarf8_portrait"},  // fur cap, sandy braids
    {"Dusty Pete", "dwarf9_portrait"},         // straw hat, grey stubble
}};

}  // namespace gf

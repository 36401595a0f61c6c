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
    {"Borin Stonebeard", "dwarf0_portrait"},
    {"Greta Copperbraid", "dwarf1_portrait"},
    {"Thrain Ironhelm", "dwarf2_portrait"},
    {"Dagna Emberhand", "dwarf3_portrait"},
    {"Fundin Deepdelver", "dwarf4_portrait"},
    {"Helga Goldvein", "dwarf5_portrait"},
    {"Orrin Gemcutter", "dwarf6_portrait"},
    {"Brunhild Anvilsong", "dwarf7_portrait"},
    {"Grimli Lanternjaw", "dwarf8_portrait"},
    {"Old Hardrada", "dwarf9_portrait"},
}};

}  // namespace gf

#pragma once

#include <array>
#include <string_view>

namespace gf {

// The ten dwarves, one kind per row: each row's mines are worked by the same family.
struct DwarfKind {
    std::string_view name;
    std::string_view portrait;
    std::string_view description;  // for the dwarf book
};

inline constexpr std::array<DwarfKind, 10> dwarfKinds = {{
    // lamp helmet, brown beard: the first to dig
    {"Borin Lampbeard", "dwarf0_portrait",
     "First down the shaft and last up. His lamp has not gone out in forty years, and neither has his pipe."},
    // red hood, long white beard
    {"Old Gimwald", "dwarf1_portrait",
     "Claims he dug the first tunnel under the mountain. Nobody is old enough to say he did not."},
    // horned helmet, ginger braids
    {"Hilda Ironhorn", "dwarf2_portrait",
     "Butts the rock with her horned helm when the pick is too slow. The rock usually gives in."},
    // green cap with a red feather
    {"Fenn Featherhat", "dwarf3_portrait",
     "Wears the feather for luck. Has found three gold seams, two cave bears and one lost sock."},
    // brass goggles, bushy grey beard
    {"Grumbold Cogs", "dwarf4_portrait",
     "Built a steam drill, a clockwork pick and a machine that polishes goggles. Only the last one works."},
    // red bandana, a beard like a bush
    {"Brakka the Bold", "dwarf5_portrait",
     "Sings while she digs, loudly and badly. The gold comes out just to make her stop."},
    // hooded cowl, silver beard
    {"Elder Mornvald", "dwarf6_portrait",
     "Reads the stone like a book and says it tells him where the gold sleeps. It has not lied yet."},
    // top hat and curled moustache
    {"Sir Aurelio", "dwarf7_portrait",
     "Digs in a top hat and a clean collar. Says a gentleman never sweats, he glistens with gold dust."},
    // fur cap, sandy braids
    {"Sigrun Frostbraid", "dwarf8_portrait",
     "Came down from the ice fields, where the gold is frozen solid. Finds our tunnels far too warm."},
    // straw hat, grey stubble
    {"Dusty Pete", "dwarf9_portrait",
     "Nobody knows where he came from. He turned up one day with a shovel and has not stopped since."},
}};

}  // namespace gf

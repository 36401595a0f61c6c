#pragma once

#include <array>
#include <string_view>

namespace gf {

// The forge master's five costumes, in skin-index order, with what they cost and, in one line, what they
// are: a look and nothing more, which the shop says so that nobody buys one for a bonus.
struct SkinOffer {
    std::string_view name;
    int cost;
    std::string_view line;
};

// The price of leaving forge level `level` on the master's default curve (3 L (L + 1) gold an ingot,
// 400 ingots a level), so each costume costs as much as a level of the middle game.
constexpr int forgeLevelPrice(int level) {
    return 3 * level * (level + 1) * 400;
}

inline constexpr std::array<SkinOffer, 5> skinOffers = {{
    {"The Young King", forgeLevelPrice(5), "CROWN AND RED CAPE. LOOKS ONLY"},        // 36K
    {"Dark Lord", forgeLevelPrice(10), "SPIKED BLACK PLATE. LOOKS ONLY"},            // 132K
    {"Emerald Steel", forgeLevelPrice(15), "GREEN ARMOUR, GOLD CREST. LOOKS ONLY"},  // 288K
    {"Ironclad", forgeLevelPrice(20), "RIVETED GREY PLATE. LOOKS ONLY"},             // 504K
    {"Lord of Dwarves", forgeLevelPrice(25), "A BEARD TO THE FLOOR. LOOKS ONLY"},    // 780K
}};

}  // namespace gf

#pragma once

#include <array>
#include <string_view>

namespace gf {

// The forge master's five costumes, in skin-index order, with what they cost.
struct SkinOffer {
    std::string_view name;
    int cost;
};

// The price of leaving forge level `level` on the master's default curve (3 L (L + 1) gold an ingot,
// 400 ingots a level), so each costume costs as much as a level of the middle game.
constexpr int forgeLevelPrice(int level) {
    return 3 * level * (level + 1) * 400;
}

inline constexpr std::array<SkinOffer, 5> skinOffers = {{
    {"The Young King", forgeLevelPrice(5)},    // 36K
    {"Dark Lord", forgeLevelPrice(10)},        // 132K
    {"Emerald Steel", forgeLevelPrice(15)},    // 288K
    {"Ironclad", forgeLevelPrice(20)},         // 504K
    {"Lord of Dwarves", forgeLevelPrice(25)},  // 780K
}};

}  // namespace gf

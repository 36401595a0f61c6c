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

// Costumes change only the look: each costs about half an hour of the income of the hour it is meant
// for, so it is bought out of plenty and never holds up the forge or the mines.
inline constexpr std::array<SkinOffer, 5> skinOffers = {{
    {"The Young King", 15'000, "CROWN AND RED CAPE. LOOKS ONLY"},
    {"Dark Lord", 50'000, "SPIKED BLACK PLATE. LOOKS ONLY"},
    {"Emerald Steel", 120'000, "GREEN ARMOUR, GOLD CREST. LOOKS ONLY"},
    {"Ironclad", 250'000, "RIVETED GREY PLATE. LOOKS ONLY"},
    {"Lord of Dwarves", 500'000, "A BEARD TO THE FLOOR. LOOKS ONLY"},
}};

}  // namespace gf

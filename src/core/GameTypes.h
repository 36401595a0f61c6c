#pragma once

#include <cstdint>

namespace gf {

// The two rewarded-ad placements; the placement identifier given to the ads service is the name.
enum class AdID : std::int32_t { TwoMinBoost = 0, IdleReward = 1 };

// Mine slot i lies in row i / minesPerRow at position i % minesPerRow.
inline constexpr int minesPerRow = 10;

enum class CardType : std::int32_t {
    None = 0,
    ForgeLevelUp = 1,
    DwarfUnlock = 2,
    RowUnlock = 3,
    Gold = 4,
    AbilityUnlock = 5,
    BellUpgrade = 6
};

// Skin index i is worn as value i + 1; index -1, no skin, is Default.
enum class ForgeMasterSkinType : std::int32_t {
    Default = 0,
    TheYoungKing = 1,
    DarkLord = 2,
    EmeraldSteel = 3,
    Ironclad = 4,
    LordOfDwarves = 5
};

const char* toString(ForgeMasterSkinType skin);
const char* toString(CardType type);
const char* toString(AdID id);

}  // namespace gf

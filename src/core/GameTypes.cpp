/*
 * Turns the skin, card and ad enums into fixed text through one overload per enum. The strings are
 * literals, so callers may keep the pointers and never free them.
 */
#include "core/GameTypes.h"

namespace gf {

const char* toString(ForgeMasterSkinType skin) {
    switch (skin) {
        case ForgeMasterSkinType::Default:
            return "Default";
        case ForgeMasterSkinType::TheYoungKing:
            return "TheYoungKing";
        case ForgeMasterSkinType::DarkLord:
            return "DarkLord";
        case ForgeMasterSkinType::EmeraldSteel:
            return "EmeraldSteel";
        case ForgeMasterSkinType::Ironclad:
            return "Ironclad";
        case ForgeMasterSkinType::LordOfDwarves:
            return "LordOfDwarves";
    }
    // Reached only by a value outside the enumerators, such as 6 cast to the enum. The switch has
    // no default label, so compilers can warn when a new skin lacks a case.
    return "Default";
}

const char* toString(CardType type) {
    switch (type) {
        case CardType::None:
            return "None";
        case CardType::ForgeLevelUp:
            return "ForgeLevelUp";
        case CardType::DwarfUnlock:
            return "DwarfUnlock";
        case CardType::RowUnlock:
            return "RowUnlock";
        case CardType::Gold:
            return "Gold";
        case CardType::AbilityUnlock:
            return "AbilityUnlock";
        case CardType::BellUpgrade:
            return "BellUpgrade";
    }
    return "None";
}

// Only TwoMinBoost is tested, so an AdID added later would also come out as "IdleReward".
const char* toString(AdID id) {
    return id == AdID::TwoMinBoost ? "TwoMinBoost" : "IdleReward";
}

}  // namespace gf

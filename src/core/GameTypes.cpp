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
    return "Default";
}

const char* toString(AdID id) {
    return id == AdID::TwoMinBoost ? "TwoMinBoost" : "IdleReward";
}

}  // namespace gf

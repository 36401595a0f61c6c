#pragma once

#include "engine/Component.h"

namespace gf {

// The reset control: wipes the game's progress, keeps the player's settings and the ad and pause
// times, and restarts the game scene so that every component reads its defaults again.
class ClearSaveDataButton : public Component {
  public:
    static constexpr const char* gameScene = "Mining";

    void DeleteSaveData();
};

}  // namespace gf

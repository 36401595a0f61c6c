#pragma once

#include "engine/Component.h"

namespace gf {

// Puts the screen setting into effect, at start and on every change, and fixes the frame rate.
class SettingsManager : public Component {
  public:
    void SetSleep(int sleep);

    SettingsManager();
    void Start() override;
};

}  // namespace gf

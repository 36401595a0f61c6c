#pragma once

#include "engine/Component.h"

namespace gf {

// Puts the screen setting into effect, at start and on every change, and fixes the frame rate.
class SettingsManager : public Component {
  public:
    void SetSleep(int sleep);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace gf

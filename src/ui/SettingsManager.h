#pragma once

#include "engine/Component.h"

namespace gf {

// Puts the screen setting into effect, at start and on every change, and fixes the frame rate. On the
// desktop it also keeps the window full screen or not, flipped by the full-screen key.
class SettingsManager : public Component {
  public:
    // Frames answer the full-screen key only.
    static constexpr bool presentationOnly = true;
    void SetSleep(int sleep);
    void ToggleFullScreen();

    SettingsManager();
    void Start() override;
    void Update(float dt) override;
};

}  // namespace gf

#pragma once

#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class GameObject;

// The settings window: sound effects on or off, and whether the screen stays awake. Each toggle flips
// the saved value, shows it and announces it. Lives outside `window`, which it hides and shows.
class SettingsMenu : public Component, public SettingsMenuChannels {
  public:
    GameObject* window = nullptr;
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* sleepOn = nullptr;   // shown while the screen is kept awake
    GameObject* sleepOff = nullptr;  // shown while sleep is the system's

    void Show();
    void Hide();
    void ToggleSound();
    void ToggleSleep();

    void Start() override;
};

}  // namespace gf

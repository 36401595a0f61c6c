#pragma once

#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class GameObject;

// The settings window: sound effects on or off, whether the screen stays awake, and whether time away
// is played rather than estimated. Each toggle flips the saved value and shows it; the first two also
// announce it (the idle manager reads the third when the player returns). Lives outside `window`, which
// it hides and shows.
class SettingsMenu : public Component, public SettingsMenuChannels {
  public:
    GameObject* window = nullptr;
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* sleepOn = nullptr;   // shown while the screen is kept awake
    GameObject* sleepOff = nullptr;  // shown while sleep is the system's
    GameObject* playAwayOn = nullptr;
    GameObject* playAwayOff = nullptr;

    void Show();
    void Hide();
    void ToggleSound();
    void ToggleSleep();
    void TogglePlayAway();

    void Start() override;
};

}  // namespace gf

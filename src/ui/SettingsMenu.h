#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;

// The settings window: sound effects on or off, whether the screen stays awake, and whether time away
// is played rather than estimated. Each toggle flips the saved value and shows it; the first two also
// announce it (the idle manager reads the third when the player returns). Lives outside `window`, which
// it hides and shows.
class SettingsMenu : public Component, public SettingsMenuChannels {
  public:
    Link<GameObject> window{this, "window"};
    Link<GameObject> soundOn{this, "soundOn"};
    Link<GameObject> soundOff{this, "soundOff"};
    Link<GameObject> sleepOn{this, "sleepOn"};   // shown while the screen is kept awake
    Link<GameObject> sleepOff{this, "sleepOff"};  // shown while sleep is the system's
    Link<GameObject> playAwayOn{this, "playAwayOn"};
    Link<GameObject> playAwayOff{this, "playAwayOff"};

    void Show();
    void Hide();
    void ToggleSound();
    void ToggleSleep();
    void TogglePlayAway();

    void Start() override;
};

}  // namespace gf

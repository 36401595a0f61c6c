#include "ui/SettingsMenu.h"

#include "core/SD.h"
#include "engine/GameObject.h"

namespace gf {

namespace {
constexpr int keepAwake = -1;
constexpr int systemSleep = -2;
}  // namespace

void SettingsMenu::Start() {
    Hide();
}

void SettingsMenu::Show() {
    const bool sfx = SD::Load(SD::KEY_SFX, true);
    const int sleep = SD::Load(SD::KEY_SLEEP, keepAwake);
    soundOn->SetActive(sfx);
    soundOff->SetActive(!sfx);
    sleepOn->SetActive(sleep == keepAwake);
    sleepOff->SetActive(sleep != keepAwake);
    const bool playAway = SD::Load(SD::KEY_PLAYAWAY, false);
    playAwayOn->SetActive(playAway);
    playAwayOff->SetActive(!playAway);
    window->SetActive(true);
}

void SettingsMenu::Hide() {
    window->SetActive(false);
}

// The toggles read the saved value, not the window, so they stay right even if it was not refreshed.
void SettingsMenu::ToggleSound() {
    const bool old = SD::Load(SD::KEY_SFX, true);
    SD::Save(SD::KEY_SFX, !old);
    soundOn->SetActive(!old);
    soundOff->SetActive(old);
    onSFX.Raise(!old);
}

// Only the two values the game knows are ever written; anything else saved counts as the system's.
void SettingsMenu::ToggleSleep() {
    const int old = SD::Load(SD::KEY_SLEEP, keepAwake);
    const int next = old == keepAwake ? systemSleep : keepAwake;
    SD::Save(SD::KEY_SLEEP, next);
    sleepOn->SetActive(next == keepAwake);
    sleepOff->SetActive(next != keepAwake);
    onSleep.Raise(next);
}

void SettingsMenu::TogglePlayAway() {
    const bool old = SD::Load(SD::KEY_PLAYAWAY, false);
    SD::Save(SD::KEY_PLAYAWAY, !old);
    playAwayOn->SetActive(!old);
    playAwayOff->SetActive(old);
}

}  // namespace gf

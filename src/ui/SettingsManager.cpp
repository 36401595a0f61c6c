#include "ui/SettingsManager.h"

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/Input.h"

namespace gf {

SettingsManager::SettingsManager() {
    Listen<&SettingsManager::SetSleep>(SettingsMenuChannels::onSleep);
}

void SettingsManager::Start() {
    Application::current().targetFrameRate = 60;
    SetSleep(SD::Load(SD::KEY_SLEEP, -1));
    Application::current().setFullScreen(SD::Load(SD::KEY_FULLSCREEN, false));
}

void SettingsManager::Update(float) {
    if (Input::GetKeyDown(Key::FullScreen)) ToggleFullScreen();
}

// As the other toggles do, it flips the saved value, not what the window shows.
void SettingsManager::ToggleFullScreen() {
    const bool on = !SD::Load(SD::KEY_FULLSCREEN, false);
    SD::Save(SD::KEY_FULLSCREEN, on);
    Application::current().setFullScreen(on);
}

void SettingsManager::SetSleep(int sleep) {
    Application::current().setSleepTimeout(sleep);
}

}  // namespace gf

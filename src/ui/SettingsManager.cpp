/*
 * Applies the saved sleep setting at start, then each value the settings menu announces; with
 * nothing saved it uses -1, the menu's keep-awake value.
 */
#include "ui/SettingsManager.h"

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Application.h"

namespace gf {

SettingsManager::SettingsManager() {
    Listen<&SettingsManager::SetSleep>(SettingsMenuChannels::onSleep);
}

void SettingsManager::Start() {
    Application::targetFrameRate = 60;
    SetSleep(SD::Load(SD::KEY_SLEEP, -1));
}

void SettingsManager::SetSleep(int sleep) {
    Application::setSleepTimeout(sleep);
}

}  // namespace gf

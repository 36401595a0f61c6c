#include "ui/SettingsManager.h"

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Application.h"

namespace gf {

void SettingsManager::OnEnable() {
    SettingsMenuChannels::onSleep.Subscribe<&SettingsManager::SetSleep>(this);
}

void SettingsManager::OnDisable() {
    SettingsMenuChannels::onSleep.Unsubscribe<&SettingsManager::SetSleep>(this);
}

void SettingsManager::Start() {
    Application::targetFrameRate = 60;
    SetSleep(SD::Load(SD::KEY_SLEEP, -1));
}

void SettingsManager::SetSleep(int sleep) {
    Application::setSleepTimeout(sleep);
}

}  // namespace gf

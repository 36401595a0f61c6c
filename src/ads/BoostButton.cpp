#include "ads/BoostButton.h"

#include "ads/AdManager.h"
#include "engine/GameObject.h"

namespace gf {

void BoostButton::Awake() {
    if (spriteOn) spriteOn->SetActive(false);
}

BoostButton::BoostButton() {
    Listen<&BoostButton::AdReady>(AdManagerChannels::onAdReady);
}

bool BoostButton::lit() const {
    return spriteOn && spriteOn->activeSelf();
}

// Unlit first, so a second tap before the ad shows asks for nothing.
void BoostButton::ShowAd() {
    if (!lit()) return;
    spriteOn->SetActive(false);
    if (AdManager::Instance) AdManager::Instance->ShowAd(AdID::TwoMinBoost);
}

void BoostButton::AdReady(AdID id) {
    if (id == AdID::TwoMinBoost && spriteOn) spriteOn->SetActive(true);
}

}  // namespace gf

#include "forge/SpecialButton.h"

#include "core/Channels.h"
#include "engine/GameObject.h"

namespace gf {

void SpecialButton::Awake() {
    if (spriteOn) spriteOn->SetActive(false);
}

void SpecialButton::OnEnable() {
    MiningSpecialChannels::onSpecialFill.Subscribe<&SpecialButton::OnFill>(this);
}

void SpecialButton::OnDisable() {
    MiningSpecialChannels::onSpecialFill.Unsubscribe<&SpecialButton::OnFill>(this);
}

void SpecialButton::OnFill(float percent) {
    if (spriteOn) spriteOn->SetActive(percent >= 1);
}

}  // namespace gf

/*
 * Starts dark, then follows each fill event: 599 of 600 points leaves it dark, 600 lights it.
 */
#include "forge/SpecialButton.h"

#include "core/Channels.h"
#include "engine/GameObject.h"

namespace gf {

void SpecialButton::Awake() {
    if (spriteOn) spriteOn->SetActive(false);
}

SpecialButton::SpecialButton() {
    Listen<&SpecialButton::OnFill>(MiningSpecialChannels::onSpecialFill);
}

void SpecialButton::OnFill(float percent) {
    if (spriteOn) spriteOn->SetActive(percent >= 1);
}

}  // namespace gf

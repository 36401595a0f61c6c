#include "ads/ModifierDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/ScopeExit.h"
#include "kit/SpecialText.h"

namespace gf {

ModifierDisplay::ModifierDisplay() {
    Listen<&ModifierDisplay::AdWatched>(AdManagerChannels::onAdWatched);
    Listen<&ModifierDisplay::SpecialBoost>(MiningSpecialChannels::onBoost);
    Listen<&ModifierDisplay::Tapped>(MiningSpecialChannels::onTap);
}

// Switched off, the display shows nothing in force: its boosts' routines die now and take back what
// they added, and the tap boost goes with them.
void ModifierDisplay::OnDisable() {
    StopAllRoutines();
    _tapTime = 0;
    _tapBoost = 0;
    UpdateValue();
}

void ModifierDisplay::Start() {
    _text = gameObject().GetComponent<SpecialText>();
    UpdateValue();
}

void ModifierDisplay::Update(float dt) {
    if (_tapTime <= 0) {
        rest(untilWoken, dt);  // nothing to count down until the next tap boost
        return;
    }
    _tapTime -= dt;
    if (_tapTime > 0) return;
    _tapBoost = 0;
    UpdateValue();
}

void ModifierDisplay::AdWatched(AdID id, float power, int /*inventory*/, int seconds) {
    if (id == AdID::TwoMinBoost) StartRoutine(Boosted(power, seconds));
}

void ModifierDisplay::SpecialBoost(float power, int /*inventory*/, int seconds) {
    StartRoutine(Boosted(power, seconds));
}

void ModifierDisplay::Tapped(float power, int stack, int seconds) {
    _tapTime = static_cast<float>(seconds);
    wake();
    _tapBoost = static_cast<float>(stack) * power;
    UpdateValue();
}

void ModifierDisplay::UpdateValue() {
    if (!_text) return;
    const float x = _boost + _tapBoost;
    if (!(x > 0)) {
        _text->Set("--");
        return;
    }
    // Bounded before the conversion: a float beyond the int range has no int to become.
    const float percent = std::min(std::nearbyint(x * 100), 1e9f);
    _text->Set(std::to_string(static_cast<long>(percent)));
}

Routine ModifierDisplay::Boosted(float value, int seconds) {
    // Overlapping boosts add up; each takes back exactly what it gave.
    _boost += value;
    ++_inForce;
    UpdateValue();
    ScopeExit takeBack{[this, value] {
        // Float sums do not always cancel: the last boost to end leaves exactly nothing, so the display
        // goes back to "--" rather than to a stray 0.
        _boost = --_inForce == 0 ? 0 : _boost - value;
        UpdateValue();
    }};
    WaitSeconds wait{static_cast<float>(seconds)};
    co_await wait;
}

}  // namespace gf

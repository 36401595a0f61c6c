#include "forge/MiningSpecial.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Card.h"
#include "core/HoldBoost.h"
#include "core/SD.h"
#include "engine/Random.h"
#include "util/SavedMath.h"

namespace gf {

namespace {
bool owns(int ability) {
    return SD::Exists(SD::KEY_ABILITY[ability]);
}
constexpr int automaticBell = 3;
constexpr int fasterSpecial = 5;
// Far beyond what the deck can give, and small enough that stack times seconds stays in range.
constexpr int maxBellPower = 10'000;

void restSpecialBoost() {
    MiningSpecial::CurrentPower = 1;
    MiningSpecial::CurrentInv = 1;
    MiningSpecial::CurrentSeconds = 0;
}
}  // namespace

int MiningSpecial::TotalSeconds() const {
    return owns(fasterSpecial) ? totalSeconds / 2 : totalSeconds;
}

void MiningSpecial::Awake() {
    restSpecialBoost();
}

MiningSpecial::MiningSpecial() {
    Listen<&MiningSpecial::CardDrawn>(CardManagerChannels::onDraw);
}

void MiningSpecial::OnDisable() {
    StopAllRoutines();
}

void MiningSpecial::Start() {
    _tapStacks = std::clamp(SD::Load(SD::KEY_BELL, 1), 1, maxBellPower);
    _value = SD::Load(SD::KEY_SPECIAL, 0);
    InvokeRepeating("IncrementSpecial", 1, 1, [this] { IncrementSpecial(); });
    SendEvent();
    _randomDelay = Random::Range(minRandomBoost, maxRandomBoost);
}

void MiningSpecial::Update(float dt) {
    _randomTimer += dt;
    if (_randomTimer >= _randomDelay) RandomBoost();
    if (_tapTime > 0) {
        _tapTime -= dt;
        if (_tapTime <= 0) _currentTapStack = 0;
    }
}

void MiningSpecial::IncrementSpecial() {
    // The clamp also brings down a saved value above a bar that the ability has since shortened; in
    // 64 bits, so that no saved value can overflow the step.
    _value = static_cast<int>(clampTolerant<std::int64_t>(std::int64_t{_value} + 1, 0, TotalSeconds()));
    SD::Save(SD::KEY_SPECIAL, _value);
    SendEvent();
}

void MiningSpecial::SendEvent() {
    const int total = TotalSeconds();
    onSpecialFill.Raise(total > 0 ? static_cast<float>(_value) / static_cast<float>(total) : 1.0f);
}

void MiningSpecial::SpecialClicked() {
    if (_value < TotalSeconds()) return;
    _value = -1;
    IncrementSpecial();
    StartRoutine(Boosted());
    onBoost.Raise(boostPower, boostInventory, boostSeconds);
}

void MiningSpecial::BellTap() {
    _currentTapStack = std::clamp(_currentTapStack + 1, 0, _tapStacks);
    const int seconds = _currentTapStack * tapSecondsPerStack;
    _tapTime = static_cast<float>(seconds);
    onTap.Raise(tapPower, _currentTapStack, seconds);
}

// A developer's test of the boost listeners: the bar and the described boost stay as they are.
void MiningSpecial::HaxBooster() {
    onBoost.Raise(10.0f, 0, 3600);
}

void MiningSpecial::RandomBoost() {
    _randomTimer = 0;
    _randomDelay = Random::Range(minRandomBoost, maxRandomBoost);
    if (!owns(automaticBell)) return;
    _currentTapStack = _tapStacks;
    const int seconds = _tapStacks * tapSecondsPerStack;
    _tapTime = static_cast<float>(seconds);
    onTap.Raise(tapPower, _tapStacks, seconds);
}

void MiningSpecial::CardDrawn(const Card& card) {
    if (card.Type != CardType::BellUpgrade) return;
    _tapStacks = std::min(_tapStacks + 1, maxBellPower);
    SD::Save(SD::KEY_BELL, _tapStacks);
}

Routine MiningSpecial::Boosted() {
    return holdBoost(
        CurrentSeconds.get(),
        [this] {
            CurrentPower = boostPower;
            CurrentInv = boostInventory;
            CurrentSeconds = boostSeconds;
        },
        restSpecialBoost);
}

}  // namespace gf

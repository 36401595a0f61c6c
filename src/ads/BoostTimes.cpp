#include "ads/BoostTimes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

namespace {
constexpr const char* names[] = {"SPECIAL ", "AD ", "BELL "};
}  // namespace

BoostTimes::BoostTimes() {
    Listen<&BoostTimes::AdWatched>(AdManagerChannels::onAdWatched);
    Listen<&BoostTimes::SpecialBoost>(MiningSpecialChannels::onBoost);
    Listen<&BoostTimes::Tapped>(MiningSpecialChannels::onTap);
}

void BoostTimes::Start() {
    show();
}

// Switched off, it shows nothing in force, as the boost read-out beside it does.
void BoostTimes::OnDisable() {
    _left = {};
    show();
}

void BoostTimes::AdWatched(AdID id, float, int, int seconds) {
    if (id == AdID::TwoMinBoost) extend(Ad, static_cast<float>(seconds));
}

void BoostTimes::SpecialBoost(float, int, int seconds) {
    extend(Special, static_cast<float>(seconds));
}

// A new tap replaces the tap boost in force, shorter or longer.
void BoostTimes::Tapped(float, int, int seconds) {
    _left[Bell] = static_cast<float>(std::max(seconds, 0));
    wake();
    show();
}

void BoostTimes::extend(Source source, float seconds) {
    _left[source] = std::max(_left[source], seconds);
    wake();
    show();
}

void BoostTimes::Update(float dt) {
    if (std::ranges::all_of(_left, [](float left) { return left <= 0; })) {
        rest(untilWoken, dt);  // nothing to count down until the next boost
        return;
    }
    bool changed = false;
    for (float& left : _left) {
        if (left <= 0) continue;
        const float before = std::ceil(left);
        left = std::max(left - dt, 0.0f);
        changed |= std::ceil(left) != before;
    }
    if (changed) show();
}

std::string BoostTimes::shown(float secondsLeft) {
    // Bounded before the conversion: a boost of absurd length still has a whole number to show.
    const long whole = static_cast<long>(std::min(std::ceil(secondsLeft), 359'999.0f));
    if (whole < 60) return std::to_string(whole) + "S";
    const long seconds = whole % 60;
    return std::to_string(whole / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void BoostTimes::show() {
    std::string text;
    for (int source = 0; source < sources; ++source) {
        if (_left[source] <= 0) continue;
        if (!text.empty()) text += '\n';
        text += names[source] + shown(_left[source]);
    }
    label->text = text;
    plate->SetActive(!text.empty());
}

}  // namespace gf

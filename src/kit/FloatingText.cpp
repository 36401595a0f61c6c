#include "kit/FloatingText.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "util/RT.h"

namespace gf {

void FloatingText::Launch(const Template& textPrefab, GameObject& from, const GameObject& to, int value) {
    if (!from.scene().world().application.presenting) return;
    for (GameObject* child : from.children())
        if (auto* floating = child->activeSelf() ? child->GetComponent<FloatingText>() : nullptr)
            if (floating->Join(value)) return;
    GameObject& text = from.scene().Instantiate(textPrefab, &from);
    if (auto* floating = text.GetComponentInChildren<FloatingText>())
        floating->Set(from.position(), to.position(), value);
}

namespace {
std::string shown(int value) {
    return value > 0 ? '+' + RT::ShorthandInt(value) : RT::ShorthandInt(value);
}
}  // namespace

void FloatingText::Set(Vec3 start, Vec3 end, int value) {
    _start = start;
    _end = end;
    _value = value;
    if (auto* label = gameObject().GetComponentInChildren<TextLabel>()) label->text = shown(value);
}

bool FloatingText::Join(int value) {
    if (_time > speed * joinFraction || (value > 0) != (_value > 0) || value == 0) return false;
    // The short form of a sum past the limits reads as the limit, as the ledger's sums do.
    _value = static_cast<int>(std::clamp<long long>(static_cast<long long>(_value) + value,
                                                    std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    if (auto* label = gameObject().GetComponentInChildren<TextLabel>()) label->text = shown(_value);
    return true;
}

int FloatingText::longestText() {
    // The short form is longest at the ends of the range, "+2147.48M" and "-2147.48M".
    return static_cast<int>(std::max(shown(std::numeric_limits<int>::max()).size(),
                                     shown(std::numeric_limits<int>::min()).size()));
}

void FloatingText::Update(float dt) {
    _time += dt;
    const float fraction = speed > 0 ? _time / speed : 1;
    // A curve may overshoot for effect; the text still never leaves its segment.
    gameObject().setPosition(lerp(_start, _end, clamp01(curve.Evaluate(fraction))));
    if (_time >= speed) scene().Destroy(gameObject());
}

}  // namespace gf

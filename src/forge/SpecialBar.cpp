#include "forge/SpecialBar.h"

#include <algorithm>

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

void SpecialBar::Awake() {
    _sprite = gameObject().GetComponent<ClippedSprite>();
}

SpecialBar::SpecialBar() {
    Listen<&SpecialBar::OnFill>(MiningSpecialChannels::onSpecialFill);
}

void SpecialBar::OnFill(float percent) {
    if (!_sprite) return;
    // The clip window slides in from the left: a window at x = percent - 1 overlaps the picture's
    // left `percent`.
    const float x = -1 + std::clamp(percent, 0.0f, 1.0f);
    _sprite->clipLeft = std::max(x, 0.0f);
    _sprite->clipRight = std::min(x + 1, 1.0f);
    _sprite->clipBottom = 0;
    _sprite->clipTop = 1;
}

}  // namespace gf

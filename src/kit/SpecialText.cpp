/*
 * Shows a string by playing one clip per character and placing each sprite from the one before it,
 * then shifts the whole row by its width to align it. Awake has to record the home position before
 * the first Set, which places the object relative to it.
 */
#include "kit/SpecialText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SpriteAnimator.h"
#include "util/RT.h"

namespace gf {

namespace {
constexpr const char* blankClip = "X";
}  // namespace

void SpecialText::Awake() {
    _position = gameObject().position();
}

float SpecialText::GetOffset(char c) const {
    const bool large = size == SpecialTextSize::Large;
    const std::vector<SpecialTextOffset>& table = large ? largeOffsets : offsets;
    auto entry = std::find_if(table.begin(), table.end(),
                              [c](const SpecialTextOffset& o) { return o.Character == c; });
    if (entry != table.end()) return entry->Offset;
    return large ? defaultLargeOffset : defaultOffset;
}

void SpecialText::Set(std::string text) {
    text = RT::ToUpperAscii(std::move(text));
    const std::size_t shown = std::min(text.size(), sprites.size());

    // Sprites past the end are blanked, or a shorter text would leave the old one's last
    // characters standing.
    for (std::size_t i = shown; i < sprites.size(); ++i) sprites[i]->Play(blankClip);

    float width = 0;
    for (std::size_t j = 0; j < shown; ++j) {
        std::string clip(1, text[j]);
        if (size == SpecialTextSize::Large) clip += 'L';
        sprites[j]->Play(clip);
        const float advance = GetOffset(text[j]);
        if (j + 1 < shown) {
            GameObject& next = sprites[j + 1]->gameObject();
            next.setLocalPosition(sprites[j]->gameObject().localPosition() + Vec3{advance, 0, 0});
        }
        // The last glyph's advance counts too: three advances of 0.5 make 1.5, so centring shifts
        // the row by 0.75.
        width += advance;
    }

    switch (alignment) {
        case SpecialTextAlignment::Left:
            gameObject().setPosition(_position);
            break;
        case SpecialTextAlignment::Centered:
            gameObject().setPosition(_position - Vec3{width * 0.5f, 0, 0});
            break;
        case SpecialTextAlignment::Right:
            gameObject().setPosition(_position - Vec3{width, 0, 0});
            break;
    }
}

}  // namespace gf

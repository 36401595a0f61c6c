#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

class SpriteAnimator;

enum class SpecialTextAlignment : std::int32_t { Left = 0, Centered = 1, Right = 2 };

enum class SpecialTextSize : std::int32_t { Small = 0, Large = 1 };

// One entry of an advance table. Characters are plain char: the game only ever shows ASCII (digits,
// K, M, the point and the minus sign), so one byte is one glyph.
struct SpecialTextOffset {
    char Character = ' ';  // as it is after upper-casing
    float Offset = 0;      // distance along x to the next glyph, in the text's local units
};

// Lays a short string out on a row of glyph sprites, one animator per character position, each
// playing the clip named after its character ("5" small, "5L" large; "X" is the blank glyph).
class SpecialText : public Component {
  public:
    SpecialTextAlignment alignment = SpecialTextAlignment::Left;
    SpecialTextSize size = SpecialTextSize::Small;
    std::vector<SpriteAnimator*> sprites;  // first character first; its length caps the text shown
    float defaultOffset = 0;
    float defaultLargeOffset = 0;
    std::vector<SpecialTextOffset> offsets;
    std::vector<SpecialTextOffset> largeOffsets;

    // Shows the text in upper case; characters beyond the sprite row are dropped.
    void Set(std::string text);
    float GetOffset(char c) const;

    void Awake() override;

  private:
    // Where the text object stood when created; every Set places the row afresh from here, so
    // repeated calls never drift.
    Vec3 _position;
};

}  // namespace gf

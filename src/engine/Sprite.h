#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

// Shows one picture of the sprite library at the object's position. An empty name shows nothing.
class Sprite : public Component {
  public:
    Sprite() : Component(Drawn::Sprite) {}

    std::string spriteName;
    Color color;
    bool flipX = false;
    int sortingOrder = 0;  // drawn lowest first; ties go by object identity, so the order is stable

  protected:
    explicit Sprite(Drawn drawn) : Component(drawn) {}
};

// A sprite of which only a rectangle is drawn, in fractions of the picture (0 to 1, y up).
class ClippedSprite : public Sprite {
  public:
    ClippedSprite() : Sprite(Drawn::ClippedSprite) {}

    float clipLeft = 0, clipBottom = 0, clipRight = 1, clipTop = 1;
};

enum class TextAnchor { Left, Center, Right };

// Text in the game's pixel font, from the object's position down: a new line at every "\n", and,
// with a wrap width, at the last space that keeps a line within it. Text beyond the character limit is
// not shown.
class TextLabel : public Component {
  public:
    TextLabel() : Component(Drawn::Label) {}

    // Each character advances this many font pixels, the last of which is the blank between two
    // characters; each line this many.
    static constexpr int fontAdvance = 6;
    static constexpr int fontSpacing = 1;
    static constexpr int lineAdvance = 9;

    std::string text;
    int maxChars = 32;
    Color color;
    float pixelScale = 1.0f;  // art pixels per font pixel
    TextAnchor anchor = TextAnchor::Center;
    int sortingOrder = 0;
    float wrapWidth = 0;  // world units; 0 breaks only at "\n"

    std::string shownText() const {
        return text.size() > static_cast<std::size_t>(maxChars) ? text.substr(0, maxChars) : text;
    }
    // The shown text as it is laid out, one entry per line.
    std::vector<std::string> lines() const;
    // World units from one character's start to the next, and from one line's baseline to the next.
    float characterAdvance() const;
    float lineHeight() const;
};

}  // namespace gf

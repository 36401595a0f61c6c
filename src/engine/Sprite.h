#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

// Shows one picture of the sprite library at the object's position. An empty name shows nothing.
class Sprite : public Component {
  public:
    std::string spriteName;
    Color color;
    bool flipX = false;
    int sortingOrder = 0;  // drawn lowest first; ties go by object identity, so the order is stable
};

// A sprite of which only a rectangle is drawn, in fractions of the picture (0 to 1, y up).
class ClippedSprite : public Sprite {
  public:
    float clipLeft = 0, clipBottom = 0, clipRight = 1, clipTop = 1;
};

enum class TextAnchor { Left, Center, Right };

// A line of text in the game's pixel font. Text beyond the character limit is not shown.
class TextLabel : public Component {
  public:
    std::string text;
    int maxChars = 32;
    Color color;
    float pixelScale = 1.0f;  // art pixels per font pixel
    TextAnchor anchor = TextAnchor::Center;
    int sortingOrder = 0;

    std::string shownText() const {
        return text.size() > static_cast<std::size_t>(maxChars) ? text.substr(0, maxChars) : text;
    }
};

}  // namespace gf

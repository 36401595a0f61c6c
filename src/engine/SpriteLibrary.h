#pragma once

#include "engine/Image.h"
#include "engine/NamedLibrary.h"

namespace gf {

// Every picture a sprite can show, by name. Filled once by the art code before a front end draws;
// headless runs leave it empty, since nothing in the game logic depends on pixels.
class SpriteLibrary : public NamedLibrary<Image> {
  public:
    // One world unit is this many art pixels.
    static constexpr float pixelsPerUnit = 16.0f;
};

}  // namespace gf

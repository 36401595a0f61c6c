#pragma once

#include <map>
#include <string>

#include "engine/Image.h"

namespace gf {

// Every picture a sprite can show, by name. Filled once by the art code before a front end draws;
// headless runs leave it empty, since nothing in the game logic depends on pixels.
class SpriteLibrary {
  public:
    static void add(const std::string& name, Image image);
    static const Image* find(const std::string& name);
    static const std::map<std::string, Image>& all();
    static void clear();

    // One world unit is this many art pixels.
    static constexpr float pixelsPerUnit = 16.0f;
};

}  // namespace gf

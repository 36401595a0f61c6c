#pragma once

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class Sprite;

// Marks a window of the scene and holds its backing, the picture everything in the window lies on.
class StretchyWindow : public Component {
  public:
    Link<Sprite> panel{this, "panel"};
};

}  // namespace gf

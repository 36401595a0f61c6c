#pragma once

#include <functional>

#include "engine/Component.h"

namespace gf {

// On a window's root: how the window closes, as its own close control closes it, and how high it
// stands among windows open at once, so the Escape key closes the one on top.
class WindowClose : public Component {
  public:
    std::function<void()> close;
    int order = 0;
};

}  // namespace gf

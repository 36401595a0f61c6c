#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class UIButton;
class WindowClose;

// The desktop's keys for the main controls: Escape closes the window on top or, with none open, opens
// the menu; Space rings the bell and B clicks the special bar as their buttons do, while no window
// covers them; M switches the sound effects.
class KeyboardControls : public Component {
  public:
    // Frames answer keys only.
    static constexpr bool presentationOnly = true;
    Link<UIButton> bell{this, "bell"};
    Link<UIButton> special{this, "special"};
    std::function<void()> openMenu;
    std::function<void()> toggleSound;

    // The open window that stands highest, or none.
    WindowClose* topWindow() const;
    void Update(float dt) override;
};

}  // namespace gf

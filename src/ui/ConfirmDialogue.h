#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;

// A yes-or-no question in front of something that cannot be undone: `onYes` runs only after the player
// has said yes. Lives outside `window`, which it hides and shows.
class ConfirmDialogue : public Component {
  public:
    Link<GameObject> window{this, "window"};
    std::function<void()> onYes;
    std::function<void()> onNo;

    void Show();
    void Yes();
    void No();

    void Start() override;
};

}  // namespace gf

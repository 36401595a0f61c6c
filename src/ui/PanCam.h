#pragma once

#include <vector>

#include "engine/Component.h"

namespace gf {

class GameObject;
class PanZoomController;

// Freezes camera pan and zoom while any dialog window is open, so a drag inside a dialog does not
// move the mine behind it. Sits on the camera beside its pan-and-zoom controller.
class PanCam : public Component {
  public:
    // Frames matter only to a player's drags.
    static constexpr bool presentationOnly = true;
    std::vector<GameObject*> windows;

    void Start() override;
    void Update(float dt) override;

  private:
    PanZoomController* _pan = nullptr;
};

}  // namespace gf

#pragma once

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class BoxCollider;
class Camera;

// Keeps its box collider spanning, along its local y, from its own origin to `height` units above the
// top edge of the camera's view, wherever the camera has panned.
class DorfcamBlocker : public Component {
  public:
    // The box only stops touches.
    static constexpr bool presentationOnly = true;
    Link<Camera> camera{this, "camera"};
    float height = 1.0f;

    void Start() override;
    void Update(float dt) override;

  private:
    BoxCollider* _collider = nullptr;
};

}  // namespace gf

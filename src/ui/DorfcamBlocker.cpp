#include "ui/DorfcamBlocker.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace gf {

void DorfcamBlocker::Start() {
    _collider = gameObject().GetComponent<BoxCollider>();
}

void DorfcamBlocker::Update(float) {
    if (!_collider) return;
    const Vec3 topLeft = camera->ScreenToWorldPoint({0, static_cast<float>(Screen::height()), 0});
    const GameObject& self = gameObject();
    const float y = self.rotation().inverse().rotate(topLeft - self.position()).y;
    const float span = y + height;
    // The size is -span: positive while the view's top edge lies more than `height` below the origin.
    _collider->center.y = span * 0.5f;
    _collider->size.y = -span;
}

}  // namespace gf

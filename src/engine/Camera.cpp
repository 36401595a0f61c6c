/*
 * Converts between screen pixels and world units for orthographic cameras, and steers a camera by
 * touch and zoom. Enabled cameras sit in a list on their world, which the layer lookup searches.
 * Each frame the controller first pans by the drag, then zooms about the focus, and last clamps
 * the view, so both moves end inside the bounds.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace gf {

float Camera::worldUnitsPerPixel() const {
    // A size of 7.5 on a screen 1500 pixels high gives 15 / 1500 = 0.01 world units per pixel.
    return 2.0f * orthographicSize / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    float unit = worldUnitsPerPixel();
    Vec3 c = gameObject().position();
    return {c.x + (screen.x - Screen::width() * 0.5f) * unit,
            c.y + (screen.y - Screen::height() * 0.5f) * unit, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    float unit = worldUnitsPerPixel();
    Vec3 c = gameObject().position();
    return {(world.x - c.x) / unit + Screen::width() * 0.5f, (world.y - c.y) / unit + Screen::height() * 0.5f,
            world.z};
}

Camera* Camera::main() {
    return forLayer(0);
}

const std::vector<Camera*>& Camera::all() {
    return World::current().cameras;
}

Camera* Camera::forLayer(int layer) {
    // If two enabled cameras share a layer, the one enabled first wins.
    for (Camera* camera : all())
        if (camera->layer == layer) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    world().cameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(world().cameras, this);
}

void PanZoomController::Awake() {
    _camera = gameObject().GetComponent<Camera>();
}

void PanZoomController::OnDisable() {
    // Forgets a drag in progress, or a later move would jump from the outdated _last.
    _dragging = false;
}

void PanZoomController::Update(float) {
    if (!_camera) return;
    if (Input::touchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            Vec3 world = _camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
            // Decided once, when the stroke begins: moves that later cross a gesture area still
            // pan.
            _dragging = std::none_of(gestureAreas.begin(), gestureAreas.end(),
                                     [&](const BoxCollider* area) { return area->Contains(world); });
            _last = touch.position;
        } else if (_dragging && touch.phase == TouchPhase::Moved) {
            Vec2 moved{touch.position.x - _last.x, touch.position.y - _last.y};
            Vec3 p = gameObject().position();
            p.x -= moved.x * _camera->worldUnitsPerPixel();
            p.y -= moved.y * _camera->worldUnitsPerPixel();
            gameObject().setPosition(p);
            _last = touch.position;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            _dragging = false;
        }
    }
    if (Input::zoomDelta() != 0) {
        Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
        zoom(Input::zoomDelta(), Input::zoomFocus().value_or(centre));
    }
    clampView();
}

// The world point under the focus stays under it, as far as the world's edges allow.
void PanZoomController::zoom(float notches, Vec2 focus) {
    Vec3 before = _camera->ScreenToWorldPoint({focus.x, focus.y, 0});
    _camera->orthographicSize =
        std::clamp(_camera->orthographicSize * std::pow(zoomStep, notches), minSize, maxSize);
    Vec3 after = _camera->ScreenToWorldPoint({focus.x, focus.y, 0});
    Vec3 p = gameObject().position();
    // One notch at size 7.5 gives 6.75. On a screen 1500 pixels high, a focus 100 pixels right of
    // centre goes from 1.0 to 0.9 units away, so the camera moves 0.1 right.
    gameObject().setPosition({p.x + before.x - after.x, p.y + before.y - after.y, p.z});
}

void PanZoomController::clampView() {
    if (!_camera) return;
    Vec3 p = gameObject().position();
    float half = _camera->orthographicSize;
    float halfWidth = half * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    float top = worldTop + topMarginPixels * _camera->worldUnitsPerPixel() - half,
          bottom = worldBottom - bottomMarginPixels * _camera->worldUnitsPerPixel() + half;
    // A view taller than the allowed range is centred, since std::clamp needs a low bound that is
    // not above the high one.
    p.y = top < bottom ? (top + bottom) * 0.5f : std::clamp(p.y, bottom, top);
    float left = worldLeft + halfWidth, right = worldRight - halfWidth;
    // With the default edges and a 9:16 screen, size 7.5 pins x at 0, while size 5 allows -1.40625
    // to 1.40625.
    p.x = right < left ? (left + right) * 0.5f : std::clamp(p.x, left, right);
    gameObject().setPosition(p);
}

}  // namespace gf

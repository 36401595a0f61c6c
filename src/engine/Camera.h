#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

// An orthographic camera centred on its object. It shows the objects of one layer; cameras are drawn
// in order of depth, so the screen-space interface camera goes over the world camera.
class Camera : public Component {
  public:
    float orthographicSize = 7.5f;  // half the view height, world units
    int layer = 0;
    int depth = 0;
    Color background{0, 0, 0, 1};

    // Screen pixels (origin bottom-left, y up) to the world point at depth `screen.z`, and back.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float worldUnitsPerPixel() const;

    // The camera of the world layer, or null.
    static Camera* main();
    // The enabled camera that shows a layer, or null.
    static Camera* forLayer(int layer);
    // The enabled cameras of the calling thread's world.
    static const std::vector<Camera*>& all();

    void OnEnable() override;
    void OnDisable() override;
};

// Drag to pan the camera, wheel or pinch to zoom towards the pointer; the view never leaves the world.
// Sideways it moves only once zoomed in past the world's width.
class PanZoomController : public Component {
  public:
    // Its frames answer drags and zooms; without them the view stays where the game put it.
    static constexpr bool presentationOnly = true;
    float worldTop = 8;
    float worldBottom = -20;
    float worldLeft = -4.21875f;
    float worldRight = 4.21875f;
    // Screen pixels along the top that the interface covers: the view may rise past worldTop by as much
    // world as they hide at the zoom in force.
    float topMarginPixels = 0;
    float bottomMarginPixels = 0;  // likewise along the bottom
    float minSize = 5;
    float maxSize = 9;
    float zoomStep = 0.9f;  // size factor per notch of zoom
    // Areas that belong to swipe gestures: a stroke that starts on one swipes and does not pan.
    std::vector<const class BoxCollider*> gestureAreas;

    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;
    // Keeps the view inside the world; also used when the screen's shape changes.
    void clampView();

  private:
    void zoom(float notches, Vec2 focus);

    Camera* _camera = nullptr;
    bool _dragging = false;
    Vec2 _last;
};

}  // namespace gf

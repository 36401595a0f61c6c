/*
 * Builds a world camera that pans and zooms, and a HUD camera on layer 1 without such a
 * controller. The gesture areas are linked separately, as they need the train and the belt.
 */
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "forge/ConveyorBelt.h"
#include "mining/MinecartTrain.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

Cameras buildCameras(Scene& scene) {
    using namespace SceneLayout;
    GameObject& world = scene.CreateObject("Main Camera");
    // The centre sits half a view below viewTop, so the view's upper edge starts exactly there.
    world.setLocalPosition({0, viewTop - viewHalfHeight, -10});
    auto& camera = world.AddComponent<Camera>();
    camera.orthographicSize = viewHalfHeight;
    camera.background = {0.07f, 0.06f, 0.09f, 1};
    auto& pan = world.AddComponent<PanZoomController>();
    pan.worldTop = skyTop;
    // Turns a height in world units into pixels at the scale of the widest zoom.
    pan.topMarginPixels = hudHeight * pixelsPerUnitAtFullView;
    pan.worldBottom = worldBottom;
    pan.bottomMarginPixels = boardHeight * pixelsPerUnitAtFullView;
    pan.worldLeft = worldLeft;
    pan.worldRight = -worldLeft;
    // Close enough to see a dwarf's face; the whole width of the world at the farthest.
    pan.minSize = 3.0f;
    // Also the starting size, so the first zoom can only go closer.
    pan.maxSize = viewHalfHeight;

    GameObject& hud = scene.CreateObject("HUD Camera");
    hud.setLayer(1);
    hud.setLocalPosition({0, 0, -10});
    auto& hudCamera = hud.AddComponent<Camera>();
    hudCamera.orthographicSize = viewHalfHeight;
    hudCamera.layer = 1;
    hudCamera.depth = 1;
    return {camera, hudCamera};
}

// Needs the world camera, which alone gets a PanZoomController in buildCameras.
void linkCameraGestures(Camera& worldCamera, MinecartTrain& train, ConveyorBelt& belt) {
    worldCamera.gameObject().GetComponent<PanZoomController>()->gestureAreas = {
        train.gameObject().GetComponent<BoxCollider>(), belt.gameObject().GetComponent<BoxCollider>()};
}

}  // namespace gf

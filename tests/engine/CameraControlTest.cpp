/*
 * Drives a camera with its pan and zoom controller through simulated touches and zoom input, and
 * checks where the view ends up. Input is set first and takes effect in the next scene step, so
 * the tests alternate the two. The expected positions follow from the world limits set in the
 * fixture and from the scale of 64 pixels a unit at the widest zoom. The last test sends the same
 * drags to a scroll area instead.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ScrollArea.h"

namespace gf {
namespace {

class CameraControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& object = scene.CreateObject("camera");
        camera = &object.AddComponent<Camera>();
        pan = &object.AddComponent<PanZoomController>();
        pan->worldTop = 10;
        pan->worldBottom = -30;
        pan->minSize = 5;
        pan->maxSize = 7.5f;
        // One frame runs before a test begins, so the components have started with the limits set
        // above.
        scene.Step(0.01f);
    }

    // Each phase gets a frame of its own; set without a step between them, a later phase would
    // take the place of the earlier one before the controller could see it.
    void drag(float fromY, float toY) {
        Input::setTouch(TouchPhase::Began, {270, fromY});
        scene.Step(0.01f);
        Input::setTouch(TouchPhase::Moved, {270, toY});
        scene.Step(0.01f);
        Input::setTouch(TouchPhase::Ended, {270, toY});
        scene.Step(0.01f);
    }

    Scene scene;
    Camera* camera = nullptr;
    PanZoomController* pan = nullptr;
};

TEST_F(CameraControlTest, DraggingUpPansDownTheShaftAndTheViewStaysInsideTheWorld) {
    // At y 40 the view would reach up to 47.5; the controller brings its top edge back to 10,
    // which puts the centre at 2.5.
    camera->gameObject().setPosition({0, 40, 0});
    scene.Step(0.01f);
    float startY = camera->gameObject().position().y;
    EXPECT_FLOAT_EQ(startY, 10 - 7.5f);  // pulled back inside the world
    drag(300, 428);                      // 128 pixels at 64 pixels a unit
    EXPECT_FLOAT_EQ(camera->gameObject().position().y, startY - 2);
    // Each drag asks for 800 / 64 = 12.5 units, far more in total than the 40 units of the world,
    // so the lower limit must stop the view at -22.5.
    for (int i = 0; i < 20; ++i) drag(100, 900);
    EXPECT_FLOAT_EQ(camera->gameObject().position().y, -30 + 7.5f);
    pan->setEnabled(false);
    drag(900, 100);
    EXPECT_FLOAT_EQ(camera->gameObject().position().y, -30 + 7.5f);
}

TEST_F(CameraControlTest, AStrokeThatStartsOnAGestureAreaDoesNotPan) {
    GameObject& train = scene.CreateObject("train");
    auto& area = train.AddComponent<BoxCollider>();
    // The area covers x from -4 to -3, so a stroke at the middle of the screen, x 0, misses it,
    // while it is still inside the view.
    area.size = {1, 20, 0};
    train.setPosition({-3.5f, 0, 0});
    pan->gestureAreas = {&area};
    float y = camera->gameObject().position().y;
    drag(300, 428);  // in the middle of the screen: pans
    EXPECT_FLOAT_EQ(camera->gameObject().position().y, y - 2);
    Vec3 onTrain = camera->WorldToScreenPoint({-3.5f, camera->gameObject().position().y, 0});
    Input::setTouch(TouchPhase::Began, {onTrain.x, onTrain.y});
    scene.Step(0.01f);
    // These 400 pixels would pan 6.25 units if the stroke had not begun on the train.
    Input::setTouch(TouchPhase::Moved, {onTrain.x, onTrain.y + 400});
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(camera->gameObject().position().y, y - 2);
}

TEST_F(CameraControlTest, ZoomStaysBetweenItsLimits) {
    // A positive amount makes the view smaller, and both amounts are large enough to hit a limit.
    Input::addZoom(100);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    Input::addZoom(-100);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
}

TEST_F(CameraControlTest, ZoomKeepsThePointUnderThePointerThereAndTheViewInsideTheWorld) {
    camera->gameObject().setPosition({0, -5, 0});
    scene.Step(0.01f);
    // The pointer is off the centre on purpose: at the centre, a zoom that ignored the pointer
    // would pass as well.
    Vec2 pointer{400, 700};
    Vec3 under = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    Input::addZoom(2, pointer);
    scene.Step(0.01f);
    // Without a real change of size the two comparisons below would hold trivially.
    EXPECT_LT(camera->orthographicSize, 7.5f);
    Vec3 now = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    EXPECT_NEAR(now.x, under.x, 1e-4f);
    EXPECT_NEAR(now.y, under.y, 1e-4f);

    // Pushed past the side, the view stops at the world's left edge rather than show what lies beyond.
    camera->gameObject().setPosition({-10, -5, 0});
    scene.Step(0.01f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({0, 0, 0}).x, pan->worldLeft, 1e-4f);
    // Zoomed in, a sideways drag looks along the tunnels; zoomed out again, the view is centred.
    float x = camera->gameObject().position().x;
    Input::setTouch(TouchPhase::Began, {300, 400});
    scene.Step(0.01f);
    Input::setTouch(TouchPhase::Moved, {200, 400});
    scene.Step(0.01f);
    Input::setTouch(TouchPhase::Ended, {200, 400});
    scene.Step(0.01f);
    EXPECT_GT(camera->gameObject().position().x, x);
    // At the widest zoom the sideways position gained by the drag must be given up again.
    Input::addZoom(-100);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(camera->gameObject().position().x, 0);
}

TEST_F(CameraControlTest, AScrollAreaMovesItsContentWithADragInsideItWithinItsLength) {
    GameObject& list = scene.CreateObject("list");
    list.AddComponent<BoxCollider>().size = {8, 4, 0};
    list.setPosition(camera->gameObject().position());
    GameObject& content = scene.CreateObject("content", &list);
    auto& area = list.AddComponent<ScrollArea>();
    area.content = &content;
    area.contentHeight = 10;
    // Content 10 high in a view 4 high leaves 6 units to scroll. The first drag moves 64 pixels,
    // or 1 unit; the second asks for 7.5 more and stops at 6.
    area.viewHeight = 4;
    scene.Step(0.01f);
    // With panning on, the same drag could move the camera too and shift the list under the
    // pointer.
    pan->setEnabled(false);
    drag(480, 544);
    EXPECT_FLOAT_EQ(content.localPosition().y, 1);
    drag(480, 960);
    EXPECT_FLOAT_EQ(content.localPosition().y, 6);
    // Pixel 900 lies 420 above the centre, about 6.6 units, while the area reaches only 2 units
    // up.
    drag(900, 100);  // starts outside the area
    EXPECT_FLOAT_EQ(content.localPosition().y, 6);
}

}  // namespace
}  // namespace gf

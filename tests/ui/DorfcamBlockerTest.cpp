#include "ui/DorfcamBlocker.h"

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Scene.h"

namespace gf {
namespace {

// The camera shows 5 units above its centre: with the camera at y 10 the view's top edge is at y 15.
class DorfcamBlockerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cameraObject = &scene.CreateObject("Camera");
        cameraObject->setPosition({0, 10, 0});
        camera = &cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 5;
        GameObject& parent = scene.CreateObject("Surface");
        parent.setPosition({3, 12, 0});
        GameObject& object = scene.CreateObject("Blocker", &parent);
        object.setLocalPosition({0, 8, 0});
        collider = &object.AddComponent<BoxCollider>();
        collider->center = {0.5f, 9, 2};
        collider->size = {4, 9, 3};
        blocker = &object.AddComponent<DorfcamBlocker>();
        blocker->camera = camera;
    }

    Scene scene;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    BoxCollider* collider = nullptr;
    DorfcamBlocker* blocker = nullptr;
};

TEST_F(DorfcamBlockerTest, SpansFromItsOriginToHeightAboveTheViewsTopEdge) {
    scene.Step(0.1f);
    // Blocker at world y 20, top edge at 15: local y -5, plus the height 1 gives -4.
    EXPECT_FLOAT_EQ(collider->center.x, 0.5f);
    EXPECT_FLOAT_EQ(collider->center.y, -2);
    EXPECT_FLOAT_EQ(collider->center.z, 2);
    EXPECT_FLOAT_EQ(collider->size.x, 4);
    EXPECT_FLOAT_EQ(collider->size.y, 4);
    EXPECT_FLOAT_EQ(collider->size.z, 3);
}

TEST_F(DorfcamBlockerTest, FollowsTheCameraAndItsHeightEveryFrame) {
    scene.Step(0.1f);
    cameraObject->setPosition({0, 13, 0});
    blocker->height = 3;
    scene.Step(0.1f);
    // Top edge at 18: local y -2, plus 3 gives 1; the box then points the other way.
    EXPECT_FLOAT_EQ(collider->center.y, 0.5f);
    EXPECT_FLOAT_EQ(collider->size.y, -1);
}

}  // namespace
}  // namespace gf

/*
 * Checks that the camera's pan controller is switched off while a listed window is open and on
 * again once they are closed. PanCam looks at the windows' flags as the scene steps, so a change
 * of flag shows in the controller after the next step.
 */
#include "ui/PanCam.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Scene.h"

namespace gf {
namespace {

class PanCamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.AddComponent<Camera>();
        // On the same object as PanCam, which is given no other link to the controller.
        pan = &cameraObject.AddComponent<PanZoomController>();
        panCam = &cameraObject.AddComponent<PanCam>();
        GameObject& panel = scene.CreateObject("Panel");
        dialog = &scene.CreateObject("Dialog", &panel);
        shop = &scene.CreateObject("Shop");
    }

    Scene scene;
    PanZoomController* pan = nullptr;
    PanCam* panCam = nullptr;
    GameObject* dialog = nullptr;
    GameObject* shop = nullptr;
};

TEST_F(PanCamTest, WithNoWindowsPanningStaysOn) {
    scene.Step(0.1f);
    EXPECT_TRUE(pan->enabled());
}

TEST_F(PanCamTest, AnyOpenWindowFreezesPanningUntilAllAreClosed) {
    panCam->windows = {dialog, shop};
    // The shop is still open, so closing one of the two windows is not enough.
    dialog->SetActive(false);
    scene.Step(0.1f);
    EXPECT_FALSE(pan->enabled());

    shop->SetActive(false);
    scene.Step(0.1f);
    EXPECT_TRUE(pan->enabled());

    // Panning had come back, so this shows that the windows are looked at again in later frames.
    dialog->SetActive(true);
    scene.Step(0.1f);
    EXPECT_FALSE(pan->enabled());
}

// Only a window's own flag counts: one left open under a hidden panel still blocks.
TEST_F(PanCamTest, AWindowOpenUnderAHiddenParentStillFreezesPanning) {
    // The shop is not listed here, so the dialog's flag alone decides.
    panCam->windows = {dialog};
    shop->SetActive(false);
    dialog->parent()->SetActive(false);
    scene.Step(0.1f);
    EXPECT_FALSE(dialog->activeInHierarchy());
    EXPECT_FALSE(pan->enabled());
}

}  // namespace
}  // namespace gf

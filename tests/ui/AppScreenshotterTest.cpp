/*
 * Checks that the S key takes numbered screenshots in the editor and none on a device. The
 * application's capture hook is replaced by one that only notes the path, so no image is written.
 * A call to frame() presses S if asked and then steps the scene, after which the noted paths and
 * the captured log lines can be compared.
 */
#include "ui/AppScreenshotter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace gf {
namespace {

class AppScreenshotterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::current().dataPath = "/data/shots";
        Application::current().captureScreenshot = [this](const std::string& path) {
            captured.push_back(path);
        };
        scene.CreateObject("Screenshotter").AddComponent<AppScreenshotter>();
    }
    void frame(bool pressS) {
        if (pressS) Input::pressKey(Key::S);
        scene.Step(0.1f);
    }

    std::vector<std::string> captured;
    Scene scene;
};

TEST_F(AppScreenshotterTest, EachPressInTheEditorWritesTheNextNumberedFile) {
    Application::current().isEditor = true;
    LogCapture capture;
    frame(true);
    // A frame without the key adds no file and uses up no number: three presses in four frames
    // give file0 to file2.
    frame(false);
    frame(true);
    frame(true);
    const std::vector<std::string> files = {"/data/shots/file0.png", "/data/shots/file1.png",
                                            "/data/shots/file2.png"};
    EXPECT_EQ(captured, files);
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[2].text, "Took screenshot: /data/shots/file2.png");
}

TEST_F(AppScreenshotterTest, OnADeviceTheKeyDoesNothing) {
    Application::current().isEditor = false;
    LogCapture capture;
    frame(true);
    EXPECT_TRUE(captured.empty());
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace gf

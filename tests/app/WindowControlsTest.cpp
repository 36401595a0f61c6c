/*
 * Drives the menu and its windows by feeding hand-made SDL mouse and finger events to SdlInput,
 * then stepping the scene and checking which windows are active. A click or tap finds its target
 * by projecting the object's position through the camera of its layer, so a window must already be
 * open and in place before a button in it is pressed. The tests therefore follow the order in
 * which a player would reach each button.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/SdlInput.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

// The new windows opened and closed as a player does it on the desktop or a touch screen: SDL's events
// through the front end's input, into the built scene.
class WindowControlsTest : public SceneTest {
  protected:
    static constexpr int width = 540, height = 960;  // the logical size: no letterbox bars

    void SetUp() override {
        SceneTest::SetUp();
        input.setWindowSize(width, height);
        load();
        play(0.1);
    }

    // Where an object shows in the window, whose y runs down.
    SDL_Point windowPoint(GameObject& target, Vec3 offset) {
        // The offset is in world units and is added before projection, for objects whose origin is
        // not a good place to press.
        Vec3 screen = Camera::forLayer(target.layer())->WorldToScreenPoint(target.position() + offset);
        return {static_cast<int>(screen.x), height - static_cast<int>(screen.y)};
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Input is applied before the step, so the scene sees the events handled since the
            // last frame.
            input.applyFrame();
            SceneManager::Step(frame);
        }
    }
    // Press and release are both handled before a frame runs; the three frames afterwards give the
    // scene time to react.
    void click(GameObject& target, Vec3 offset = {}) {
        SDL_Point at = windowPoint(target, offset);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.x;
            e.button.y = at.y;
            input.handle(e);
        }
        frames(3);
    }
    void fingerTap(GameObject& target, Vec3 offset = {}) {
        SDL_Point at = windowPoint(target, offset);
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 7;
            e.tfinger.fingerId = 1;
            // SDL gives finger positions as fractions of the window, so x 270 of 540 is sent as
            // 0.5. The cast keeps the division from being done in integers.
            e.tfinger.x = static_cast<float>(at.x) / width;
            e.tfinger.y = static_cast<float>(at.y) / height;
            input.handle(e);
        }
        frames(3);
    }

    SdlInput input;
};

TEST_F(WindowControlsTest, TheMenusWindowsOpenAndCloseWithTheMouse) {
    GameObject& menu = object("Main Menu");
    click(object("Menu Button"));
    ASSERT_TRUE(menu.activeSelf());
    click(*menu.find("Settings"));
    ASSERT_TRUE(object("Settings Window").activeSelf());
    click(*object("Settings Window").find("Close"));
    EXPECT_FALSE(object("Settings Window").activeSelf());
    // This needs the main menu still open beneath the settings window that was just closed.
    click(*menu.find("Dwarfology"));
    ASSERT_TRUE(object("Dwarfology Window").activeSelf());
    click(*object("Dwarfology Window").find("Close"));
    click(*menu.find("Close"));
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_FALSE(object("Dwarfology Window").activeSelf());
}

TEST_F(WindowControlsTest, TheUpgradeDialogAndTheResetQuestionAnswerTouches) {
    GameObject& upgrade = object("Forge Master Window");
    // Aims 0.75 units above the object's origin.
    fingerTap(object("Forge Master"), {0, 0.75f, 0});
    ASSERT_TRUE(upgrade.activeSelf());
    fingerTap(*upgrade.find("Close"));
    EXPECT_FALSE(upgrade.activeSelf());

    fingerTap(object("Menu Button"));
    fingerTap(*object("Main Menu").find("Settings"));
    fingerTap(*object("Settings Window").find("Start Over"));
    ASSERT_TRUE(object("Reset Window").activeSelf());
    fingerTap(*object("Reset Window").find("No"));
    EXPECT_FALSE(object("Reset Window").activeSelf());
    // Answering "No" closes the question alone and returns the player to the settings.
    EXPECT_TRUE(object("Settings Window").activeSelf());
}

}  // namespace
}  // namespace gf

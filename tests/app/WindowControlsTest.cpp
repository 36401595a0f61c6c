/*
 * Feeds made-up SDL mouse and finger events to SdlInput and checks which windows of the built
 * scene open and close. A tap is aimed by projecting the target's world position into window
 * pixels. Its press and release go to the input together, and a few frames then apply the input
 * and step the scene before the test looks at the result.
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
        Vec3 screen = Camera::forLayer(target.layer())->WorldToScreenPoint(target.position() + offset);
        // The projected y counts up from the bottom, so 160 becomes row 800 of 960.
        return {static_cast<int>(screen.x), height - static_cast<int>(screen.y)};
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Applied before the step, so the scene sees the input within the same frame.
            input.applyFrame();
            SceneManager::Step(frame);
        }
    }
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
        // Both events are in before the first frame runs, so the input must not lose a press that
        // is released at once.
        frames(3);
    }
    void fingerTap(GameObject& target, Vec3 offset = {}) {
        SDL_Point at = windowPoint(target, offset);
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            // Down and up carry the same ids, which makes them one finger's tap.
            e.tfinger.touchId = 7;
            e.tfinger.fingerId = 1;
            // SDL gives finger positions as fractions of the window: x 270 of 540 is sent as 0.5.
            e.tfinger.x = static_cast<float>(at.x) / width;
            e.tfinger.y = static_cast<float>(at.y) / height;
            input.handle(e);
        }
        frames(3);
    }

    SdlInput input;
};

TEST_F(WindowControlsTest, TheMenusWindowsOpenAndCloseWithTheMouse) {
    const MenuControls& menu = controls->menu;
    click(menu.button);
    // Asserted, since the clicks that follow mean nothing if the menu never opened.
    ASSERT_TRUE(menu.window.activeSelf());
    click(menu.openSettings);
    ASSERT_TRUE(menu.settings.window.activeSelf());
    click(menu.settings.close);
    EXPECT_FALSE(menu.settings.window.activeSelf());
    click(menu.openDwarfology);
    ASSERT_TRUE(menu.dwarfology.window.activeSelf());
    click(menu.dwarfology.close);
    click(menu.close);
    EXPECT_FALSE(menu.window.activeSelf());
    EXPECT_FALSE(menu.dwarfology.window.activeSelf());
}

TEST_F(WindowControlsTest, TheUpgradeDialogAndTheResetQuestionAnswerTouches) {
    const UpgradeDialogControls& upgrade = controls->upgradeDialog;
    // Aimed 0.75 above the object's position rather than at it.
    fingerTap(controls->forgeMaster, {0, 0.75f, 0});
    ASSERT_TRUE(upgrade.window.activeSelf());
    fingerTap(upgrade.close);
    EXPECT_FALSE(upgrade.window.activeSelf());

    const MenuControls& menu = controls->menu;
    fingerTap(menu.button);
    fingerTap(menu.openSettings);
    fingerTap(menu.settings.startOver);
    ASSERT_TRUE(menu.settings.reset.window.activeSelf());
    fingerTap(menu.settings.reset.no);
    EXPECT_FALSE(menu.settings.reset.window.activeSelf());
    // Answering no closes the question alone; the settings it was asked from stay open.
    EXPECT_TRUE(menu.settings.window.activeSelf());
}

}  // namespace
}  // namespace gf

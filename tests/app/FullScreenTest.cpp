/*
 * Pushes key events into SDL's queue and checks that the window and the saved full-screen setting
 * change together, then that a start with the setting saved fills the screen. A flag set in the
 * derived fixture's constructor decides whether prepare saves the setting.
 */
#include <gtest/gtest.h>

#include "app/WindowedGameTest.h"
#include "core/ClearSaveDataButton.h"
#include "engine/Application.h"

namespace gf {
namespace {

// The desktop's full-screen keys, pressed as SDL hands them to the game, and the setting they keep.
class FullScreenTest : public WindowedGameTest {
  protected:
    void prepare() override {
        if (savedOn) SD::Save(SD::KEY_FULLSCREEN, true);
    }
    // The base class's teardown comes first; full screen is then switched off so that it does not
    // carry over to the next test.
    void TearDown() override {
        WindowedGameTest::TearDown();
        Application::current().setFullScreen(false);
    }
    void press(SDL_Keycode key, Uint16 mod, bool repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
        play(0.05);
    }

    bool savedOn = false;
};

TEST_F(FullScreenTest, F11OrAltEnterFlipsTheWindowAndTheSetting) {
    play(0.1);
    ASSERT_FALSE(frontEnd.fullScreen());
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool fullScreen;
    };
    // Each case starts from the state the one before left: on, still on, off, still off, on, off.
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, false, true},      {SDLK_F11, KMOD_NONE, true, true},  // a held key flips once
        {SDLK_RETURN, KMOD_LALT, false, false},  {SDLK_RETURN, KMOD_NONE, false, false},
        {SDLK_KP_ENTER, KMOD_RALT, false, true}, {SDLK_F11, KMOD_NONE, false, false},
    };
    for (const Case& c : cases) {
        press(c.key, c.mod, c.repeat);
        EXPECT_EQ(frontEnd.fullScreen(), c.fullScreen) << SDL_GetKeyName(c.key) << " " << c.mod;
        // The default is the opposite of what is expected, so a setting that was never saved
        // fails.
        EXPECT_EQ(SD::Load(SD::KEY_FULLSCREEN, !c.fullScreen), c.fullScreen) << SDL_GetKeyName(c.key);
    }
}

class SavedFullScreenTest : public FullScreenTest {
  protected:
    SavedFullScreenTest() { savedOn = true; }
};

TEST_F(SavedFullScreenTest, TheNextStartFillsTheScreenAndStartingOverKeepsIt) {
    play(0.1);
    EXPECT_TRUE(frontEnd.fullScreen());
    controls->reset.DeleteSaveData();
    play(0.1);
    EXPECT_TRUE(frontEnd.fullScreen());
    EXPECT_TRUE(SD::Load(SD::KEY_FULLSCREEN, false));
}

}  // namespace
}  // namespace gf

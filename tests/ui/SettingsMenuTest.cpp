/*
 * Checks that the settings window, the save and the announced changes stay in agreement. A toggle
 * is followed through the saved value, the pair of looks in the window, the channel message and,
 * for the screen setting, the timeout handed to the platform. In that setting -1 keeps the screen
 * awake and -2 leaves it to the system.
 */
#include "ui/SettingsMenu.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ChannelRecorder.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "ui/MenuRig.h"

namespace gf {
namespace {

// The window with its six toggle looks, and the manager that hands the screen setting to the platform.
class SettingsMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        Application::current().applySleepTimeout = [this](int timeout) { platform.push_back(timeout); };
    }
    void TearDown() override {
        // The hook captures this fixture, so it is replaced before the fixture goes. The timeout
        // is then put back to -1, because the application object outlives the test.
        Application::current().applySleepTimeout = [](int) {};
        Application::current().setSleepTimeout(-1);
        SD::setStore(nullptr);
    }
    // The window as the scene builds it, beside the menu it closes back to.
    void build() {
        // Kept out of SetUp so that a test can save values or attach recorders before the scene
        // starts and reads the settings.
        menu = &menuRig(scene).settings.menu;
        scene.Step(0);
    }
    // Checks both looks, so a pair with both or neither showing fails.
    bool shows(GameObject* on, GameObject* off) const { return on->activeSelf() && !off->activeSelf(); }

    MemorySaveStore store;
    Scene scene;
    SettingsMenu* menu = nullptr;
    std::vector<int> platform;
};

TEST_F(SettingsMenuTest, AFreshInstallPlaysSoundsAndKeepsTheScreenAwake) {
    build();
    EXPECT_FALSE(menu->window->activeSelf());
    // The start alone hands over one timeout, even with nothing saved.
    EXPECT_EQ(platform, std::vector<int>{-1});
    EXPECT_EQ(Application::current().targetFrameRate, 60);
    menu->Show();
    EXPECT_TRUE(menu->window->activeSelf());
    EXPECT_TRUE(shows(menu->soundOn, menu->soundOff));
    EXPECT_TRUE(shows(menu->sleepOn, menu->sleepOff));
    EXPECT_TRUE(shows(menu->playAwayOff, menu->playAwayOn)) << "time away is estimated unless asked";
}

TEST_F(SettingsMenuTest, ThePlayAwayToggleFlipsTheSavedValueAndShowsIt) {
    build();
    menu->Show();
    menu->TogglePlayAway();
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check too.
    EXPECT_TRUE(SD::Load(SD::KEY_PLAYAWAY, false));
    EXPECT_TRUE(shows(menu->playAwayOn, menu->playAwayOff));
    // Closing and reopening shows that the look survives and does not fall back to the default.
    menu->Hide();
    menu->Show();
    EXPECT_TRUE(shows(menu->playAwayOn, menu->playAwayOff));
    menu->TogglePlayAway();
    EXPECT_FALSE(SD::Load(SD::KEY_PLAYAWAY, true));
    EXPECT_TRUE(shows(menu->playAwayOff, menu->playAwayOn));
}

TEST_F(SettingsMenuTest, TheScreenToggleSwitchesBetweenAwakeAndTheSystemsSetting) {
    ChannelRecorder<SettingsMenu::onSFX> sfx;
    ChannelRecorder<SettingsMenu::onSleep> sleep;
    build();
    menu->Show();
    menu->ToggleSleep();
    EXPECT_EQ(SD::Load(SD::KEY_SLEEP, 0), -2);
    EXPECT_TRUE(shows(menu->sleepOff, menu->sleepOn));
    menu->ToggleSleep();
    EXPECT_EQ(SD::Load(SD::KEY_SLEEP, 0), -1);
    EXPECT_TRUE(shows(menu->sleepOn, menu->sleepOff));
    EXPECT_EQ(sleep.calls, (std::vector<int>{-2, -1}));
    // Three entries for two toggles: the first -1 comes from the start.
    EXPECT_EQ(platform, (std::vector<int>{-1, -2, -1}));
}

// Only an edited save holds another value; it reads as the system's setting and the next touch wakes.
TEST_F(SettingsMenuTest, ASavedSleepOfAnotherValueCountsAsTheSystemsSetting) {
    ChannelRecorder<SettingsMenu::onSFX> sfx;
    ChannelRecorder<SettingsMenu::onSleep> sleep;
    SD::Save(SD::KEY_SLEEP, 30);
    build();
    // The odd value reaches the platform unchanged; only the window treats it as the system's
    // setting.
    EXPECT_EQ(platform, std::vector<int>{30});
    menu->Show();
    EXPECT_TRUE(shows(menu->sleepOff, menu->sleepOn));
    menu->ToggleSleep();
    // Any value but -1 would toggle to -1, which is why 30 does not go to -2 here.
    EXPECT_EQ(SD::Load(SD::KEY_SLEEP, 0), -1);
    EXPECT_EQ(sleep.calls, std::vector<int>{-1});
}

TEST_F(SettingsMenuTest, TheSoundToggleFollowsTheSavedValueNotTheWindow) {
    ChannelRecorder<SettingsMenu::onSFX> sfx;
    ChannelRecorder<SettingsMenu::onSleep> sleep;
    build();
    menu->ToggleSound();
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    EXPECT_TRUE(shows(menu->soundOff, menu->soundOn));
    SD::Save(SD::KEY_SFX, true);  // changed behind the window's back
    // The window still shows off while the save says on. Flipping the save gives off again, hence
    // false twice in the channel; flipping the look would have given true.
    menu->ToggleSound();
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    EXPECT_EQ(sfx.calls, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace gf

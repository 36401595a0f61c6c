/*
 * Drives the settings window and the reset question through taps in the built scene, starting from
 * a save that holds 777 gold. The fixture loads the scene and lets it run for a moment;
 * openSettings() then goes through the main menu as a player must. The tests check which window is
 * in front after each step and what the save holds afterwards.
 */
#include <gtest/gtest.h>

#include "app/StateSummary.h"
#include "core/Channels.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

class SettingsSceneTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Saved before load(), so the scene starts from it; 777 later tells an untouched save from
        // a reset one.
        SD::Save(SD::KEY_GOLD, 777);
        load();
        play(0.1);
    }
    GameObject& settingsWindow() { return object("Settings Window"); }
    void openSettings() {
        tap(object("Menu Button"));
        tap(*object("Main Menu").find("Settings"));
    }
    int sounds() { return StateSummary::read(*SceneManager::active()).soundObjects; }
};

TEST_F(SettingsSceneTest, SoundsStopAtOnceWhenSwitchedOff) {
    openSettings();
    ASSERT_TRUE(settingsWindow().activeSelf());
    EXPECT_FALSE(object("Main Menu").activeSelf());
    play(2);  // the sounds of the start have played out
    const int before = sounds();
    tap(*settingsWindow().find("Sound"));
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    // Raising the purchase channel by hand needs no gold and no mine; an unchanged count of sound
    // objects shows the event started none.
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    EXPECT_EQ(sounds(), before);

    tap(*settingsWindow().find("Close"));
    EXPECT_FALSE(settingsWindow().activeSelf());
    EXPECT_TRUE(object("Main Menu").activeSelf());
}

TEST_F(SettingsSceneTest, TheResetAsksFirstAndKeepsTheSettings) {
    openSettings();
    tap(*settingsWindow().find("Sound"));
    tap(*settingsWindow().find("Start Over"));
    GameObject& question = object("Reset Window");
    ASSERT_TRUE(question.activeSelf());
    EXPECT_FALSE(settingsWindow().activeSelf());
    tap(*question.find("No"));
    EXPECT_FALSE(question.activeSelf());
    EXPECT_TRUE(settingsWindow().activeSelf());
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 777);

    tap(*settingsWindow().find("Start Over"));
    tap(*object("Reset Window").find("Yes"));
    play(0.1);
    EXPECT_FALSE(SD::Exists(SD::KEY_GOLD));
    // The fallback is true, so this passes only if the reset left the switched-off setting in the
    // save.
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    EXPECT_FALSE(object("Reset Window").activeSelf()) << "the new game starts with no window open";
}

// A touch beside an open window's panel, even on a HUD button, goes to the window.
TEST_F(SettingsSceneTest, AnOpenWindowTakesTheTouchesBesideItsPanel) {
    tap(object("Forge Master"), {0, 0.75f, 0});
    ASSERT_TRUE(object("Forge Master Window").activeSelf());
    tap(object("Menu Button"));
    EXPECT_FALSE(object("Main Menu").activeSelf());
    EXPECT_TRUE(object("Forge Master Window").activeSelf());
}

}  // namespace
}  // namespace gf

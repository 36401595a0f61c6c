/*
 * Walks through the menu, settings, reset, dwarf book and forge master windows by touch, in a game
 * loaded with 777 gold. The tests follow which window is active after each tap: settings takes the
 * menu's place and gives it back on closing, and the reset question does the same with settings.
 * What a tap changed for good is read from the save. Each tap builds on the windows the earlier
 * ones left open, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include "app/StateSummary.h"
#include "core/Channels.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "scene/SceneTest.h"

namespace gf {
namespace {

class MenuWindowsTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Saved before load() so that the scene starts with it; the reset test tells by this
        // amount whether the gold was kept or cleared.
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

TEST_F(MenuWindowsTest, SoundsStopAtOnceWhenSwitchedOff) {
    openSettings();
    ASSERT_TRUE(settingsWindow().activeSelf());
    EXPECT_FALSE(object("Main Menu").activeSelf());
    play(2);  // the sounds of the start have played out
    const int before = sounds();
    tap(*settingsWindow().find("Sound"));
    // The default is true, so false can only come from a stored value.
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    // The event is raised directly, with no dialog or payment; with the sound off it must not add
    // a sound object to those counted before.
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    EXPECT_EQ(sounds(), before);

    tap(*settingsWindow().find("Close"));
    EXPECT_FALSE(settingsWindow().activeSelf());
    EXPECT_TRUE(object("Main Menu").activeSelf());
}

TEST_F(MenuWindowsTest, TheResetAsksFirstAndKeepsTheSettings) {
    openSettings();
    // This is the setting that has to survive the reset further down.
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
    // The last time away was long ago: the new game must not be paid for the play since then.
    constexpr std::int64_t twoHours = 2LL * 60 * 60 * 10'000'000;
    SD::Save(SD::KEY_PAUSEDATE, WallClock::nowTicks() - twoHours);
    tap(*object("Reset Window").find("Yes"));
    play(0.1);
    // The reset removes the level's key instead of storing a zero, while the sound switch keeps
    // its stored false.
    EXPECT_FALSE(SD::Exists(SD::KEY_FORGEMASTERLV));
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    // Gives a payment for the time away the chance to arrive before the gold is checked.
    play(2);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 0);
    EXPECT_FALSE(object("Reset Window").activeSelf()) << "the new game starts with no window open";
}

TEST_F(MenuWindowsTest, TheDwarfBookScrollsItsPagesAndGoesBackToTheMenu) {
    tap(object("Menu Button"));
    tap(*object("Main Menu").find("Dwarfology"));
    GameObject& book = object("Dwarfology Window");
    ASSERT_TRUE(book.activeSelf());
    GameObject& content = *book.find("Pages")->find("Content");
    ASSERT_EQ(content.children().size(), 10u);
    EXPECT_EQ(content.children()[0]->find("Name")->GetComponent<TextLabel>()->text, "BORIN LAMPBEARD");
    EXPECT_EQ(content.children()[1]->find("Name")->GetComponent<TextLabel>()->text, "?????");

    // A drag upwards inside the pages brings the later ones into view.
    Camera& hud = *Camera::forLayer(1);
    // Touches are given in screen pixels, so a point five units below the position of the pages is
    // converted through the HUD camera.
    Vec3 from = hud.WorldToScreenPoint(book.find("Pages")->position() + Vec3{0, -5, 0});
    Input::setTouch(TouchPhase::Began, {from.x, from.y});
    SceneManager::Step(frame);
    // Each phase gets a step of its own, so that the game sees the finger go down, move 200 pixels
    // and lift in separate frames.
    Input::setTouch(TouchPhase::Moved, {from.x, from.y + 200});
    SceneManager::Step(frame);
    Input::setTouch(TouchPhase::Ended, {from.x, from.y + 200});
    SceneManager::Step(frame);
    EXPECT_GT(content.localPosition().y, 2.0f);
    EXPECT_TRUE(book.activeSelf()) << "a drag is not a tap on the window";

    tap(*book.find("Close"));
    EXPECT_FALSE(book.activeSelf());
    EXPECT_TRUE(object("Main Menu").activeSelf());
}

// A touch beside an open window's panel, even on a HUD button, goes to the window.
TEST_F(MenuWindowsTest, AnOpenWindowTakesTheTouchesBesideItsPanel) {
    tap(object("Forge Master"), {0, 0.75f, 0});
    ASSERT_TRUE(object("Forge Master Window").activeSelf());
    tap(object("Menu Button"));
    EXPECT_FALSE(object("Main Menu").activeSelf());
    EXPECT_TRUE(object("Forge Master Window").activeSelf());
}

}  // namespace
}  // namespace gf

/*
 * Opens the menu's windows by tapping and checks that each one hands over to the next and back,
 * and that what is changed in them reaches the save. The fixture gives every test a loaded scene
 * with 777 gold. Opening the settings hides the menu and closing them shows it again, so each tap
 * relies on the window the one before it left open.
 */
#include <gtest/gtest.h>

#include "app/StateSummary.h"
#include "core/Channels.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "scene/SceneTest.h"
#include "ui/DwarfologyDialogue.h"
#include "ui/DwarfologyItemObject.h"

namespace gf {
namespace {

class MenuWindowsTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Saved before the load, so that the scene starts with it. It differs from a new game's 0,
        // which lets the reset test tell a refusal from a reset.
        SD::Save(SD::KEY_GOLD, 777);
        load();
        play(0.1);
    }
    // Goes through controls each time, because a reset rebuilds the scene; references taken before
    // it must not be used afterwards.
    const MenuControls& menu() { return controls->menu; }
    GameObject& settingsWindow() { return menu().settings.window; }
    void openSettings() {
        tap(menu().button);
        tap(menu().openSettings);
    }
    int sounds() { return StateSummary::read(*SceneManager::active()).soundObjects; }
};

TEST_F(MenuWindowsTest, SoundsStopAtOnceWhenSwitchedOff) {
    openSettings();
    ASSERT_TRUE(settingsWindow().activeSelf());
    EXPECT_FALSE(menu().window.activeSelf());
    play(2);  // the sounds of the start have played out
    const int before = sounds();
    tap(menu().settings.sound);
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    // With the setting off, this purchase must add no sound object to the count.
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 1, false);
    EXPECT_EQ(sounds(), before);

    tap(menu().settings.close);
    EXPECT_FALSE(settingsWindow().activeSelf());
    EXPECT_TRUE(menu().window.activeSelf());
}

TEST_F(MenuWindowsTest, TheResetAsksFirstAndKeepsTheSettings) {
    openSettings();
    // Switched off here because the default is true: only a kept setting can still read false
    // after the reset.
    tap(menu().settings.sound);
    tap(menu().settings.startOver);
    GameObject& question = menu().settings.reset.window;
    ASSERT_TRUE(question.activeSelf());
    EXPECT_FALSE(settingsWindow().activeSelf());
    tap(menu().settings.reset.no);
    EXPECT_FALSE(question.activeSelf());
    EXPECT_TRUE(settingsWindow().activeSelf());
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 777);

    tap(menu().settings.startOver);
    // The last time away was long ago: the new game must not be paid for the play since then.
    constexpr std::int64_t twoHours = 2LL * 60 * 60 * 10'000'000;
    // Ticks run ten million to the second, so the two hours are 72,000,000,000 of them.
    SD::Save(SD::KEY_PAUSEDATE, WallClock::nowTicks() - twoHours);
    tap(menu().settings.reset.yes);
    play(0.1);
    EXPECT_FALSE(SD::Exists(SD::KEY_FORGEMASTERLV));
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    // Gives a greeting for time away the chance to show and pay before the gold is checked.
    play(2);
    EXPECT_EQ(SD::Load(SD::KEY_GOLD, 0), 0);
    EXPECT_FALSE(menu().settings.reset.window.activeSelf()) << "the new game starts with no window open";
}

TEST_F(MenuWindowsTest, TheDwarfBookScrollsItsPagesAndGoesBackToTheMenu) {
    tap(menu().button);
    tap(menu().openDwarfology);
    const DwarfologyControls& dwarfology = menu().dwarfology;
    GameObject& book = dwarfology.window;
    ASSERT_TRUE(book.activeSelf());
    GameObject& content = *dwarfology.book.content;
    ASSERT_EQ(content.children().size(), 10u);
    auto name = [&content](std::size_t page) {
        return content.children()[page]->GetComponent<DwarfologyItemObject>()->labelName->text;
    };
    EXPECT_EQ(name(0), "BORIN LAMPBEARD");
    EXPECT_EQ(name(1), "?????");

    // A drag upwards inside the pages brings the later ones into view.
    Camera& hud = *Camera::forLayer(1);
    // Touches are given in screen pixels, so a point five units below the pages' origin is
    // converted through the HUD camera.
    Vec3 from = hud.WorldToScreenPoint(dwarfology.pages.position() + Vec3{0, -5, 0});
    // Each phase gets a frame of its own, so that the scene sees the press, the move of 200 pixels
    // and the release one after another.
    Input::setTouch(TouchPhase::Began, {from.x, from.y});
    SceneManager::Step(frame);
    Input::setTouch(TouchPhase::Moved, {from.x, from.y + 200});
    SceneManager::Step(frame);
    Input::setTouch(TouchPhase::Ended, {from.x, from.y + 200});
    SceneManager::Step(frame);
    EXPECT_GT(content.localPosition().y, 2.0f);
    EXPECT_TRUE(book.activeSelf()) << "a drag is not a tap on the window";

    tap(dwarfology.close);
    EXPECT_FALSE(book.activeSelf());
    EXPECT_TRUE(menu().window.activeSelf());
}

// A touch beside an open window's panel, even on a HUD button, goes to the window.
TEST_F(MenuWindowsTest, AnOpenWindowTakesTheTouchesBesideItsPanel) {
    tap(controls->forgeMaster, {0, 0.75f, 0});
    ASSERT_TRUE(controls->upgradeDialog.window.activeSelf());
    // The open window must take this tap without passing it to the button and without closing.
    tap(menu().button);
    EXPECT_FALSE(menu().window.activeSelf());
    EXPECT_TRUE(controls->upgradeDialog.window.activeSelf());
}

}  // namespace
}  // namespace gf

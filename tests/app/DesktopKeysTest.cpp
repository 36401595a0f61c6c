#include <gtest/gtest.h>

#include <string>

#include "app/WindowedGameTest.h"
#include "core/SD.h"
#include "engine/ScrollArea.h"
#include "forge/MiningSpecial.h"
#include "mining/MinecartTrain.h"

namespace gf {
namespace {

class DesktopKeysTest : public WindowedGameTest {
  protected:
    void prepare() override { SD::Save(SD::KEY_SPECIAL, 600); }  // the special bar is full

    void press(SDL_Keycode code) {
        key(code);
        play(0.05);
    }
    void wheel(SDL_Point at, float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.preciseY = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.mouseX = at.x;
        event.wheel.mouseY = at.y;
        SDL_PushEvent(&event);
        play(0.05);
    }
    std::string boostTimes() { return controls->boosts.times.text; }
};

// Escape closes the window on top, one at a time down the shop's stack, and with none open opens the
// menu, which it then closes again.
TEST_F(DesktopKeysTest, EscapeClosesTheWindowOnTopOrOpensTheMenu) {
    play(0.5);
    GameObject& menu = controls->menu.window;
    press(SDLK_ESCAPE);
    EXPECT_TRUE(menu.activeSelf());
    press(SDLK_ESCAPE);
    EXPECT_FALSE(menu.activeSelf());

    click(windowPoint(controls->shop.button));
    GameObject& shop = controls->shop.window;
    click(windowPoint(controls->shop.deck.open));
    GameObject& deck = controls->shop.deck.window;
    ASSERT_TRUE(deck.activeSelf());
    press(SDLK_ESCAPE);
    EXPECT_FALSE(deck.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    press(SDLK_ESCAPE);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(menu.activeSelf()) << "one press closed a window and opened the menu";
}

// Space and B work the bell and the full special bar as their buttons do, but not through an open
// window; M switches the sound effects and back.
TEST_F(DesktopKeysTest, KeysRingTheBellClickTheSpecialBarAndMute) {
    play(0.5);
    press(SDLK_ESCAPE);  // the menu covers the board
    press(SDLK_SPACE);
    press(SDLK_b);
    EXPECT_EQ(boostTimes(), "");
    press(SDLK_ESCAPE);

    press(SDLK_SPACE);
    EXPECT_NE(boostTimes().find("BELL"), std::string::npos) << boostTimes();
    press(SDLK_b);
    EXPECT_NE(boostTimes().find("SPECIAL"), std::string::npos) << boostTimes();

    ASSERT_TRUE(SD::Load(SD::KEY_SFX, true));
    press(SDLK_m);
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    press(SDLK_m);
    EXPECT_TRUE(SD::Load(SD::KEY_SFX, true));
}

// The wheel scrolls a list under the pointer, down and back up, and the mine behind the window stays
// where it was.
TEST_F(DesktopKeysTest, TheWheelScrollsTheListUnderThePointer) {
    play(0.5);
    click(windowPoint(controls->shop.button));
    click(windowPoint(controls->shop.deck.open));
    ScrollArea& list = controls->shop.deck.rows;
    Camera& world = *Camera::forLayer(0);
    const float zoom = world.orthographicSize;
    const SDL_Point over = windowPoint(list.gameObject());
    wheel(over, -2);
    EXPECT_GT(list.scroll(), 1.0f);
    wheel(over, 5);
    EXPECT_EQ(list.scroll(), 0.0f);
    EXPECT_EQ(world.orthographicSize, zoom);
    // Beside the list, the wheel scrolls nothing.
    wheel({10, 900}, -2);
    EXPECT_EQ(list.scroll(), 0.0f);
    press(SDLK_ESCAPE);
    press(SDLK_ESCAPE);

    click(windowPoint(controls->menu.button));
    click(windowPoint(controls->menu.openDwarfology));
    ASSERT_TRUE(controls->menu.dwarfology.window.activeSelf());
    ScrollArea& pages = *controls->menu.dwarfology.pages.GetComponent<ScrollArea>();
    wheel(windowPoint(pages.gameObject(), {0, -1.0f, 0}), -3);
    EXPECT_GT(pages.scroll(), 1.0f);
}

}  // namespace
}  // namespace gf

/*
 * Checks how SDL events turn into the game's touches, zoom, key presses and pause notices. Small
 * builders make raw events, which go straight into SdlInput::handle without a window. Touches are
 * queued there and come out through the static Input state as frames are applied, so those tests
 * feed events first and then run frames(). Zoom, keys and pause transitions are read right after
 * handle, with no frame in between. Positions are worked out by hand from the letterbox, a 540 by
 * 960 logical screen scaled and centred in the window.
 */
#include "platform/SdlInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gf {
namespace {

// The event is zeroed first, so fields a test does not name are 0. Passing SDL_TOUCH_MOUSEID as
// which marks the event as one SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the whole window, bars included, as SDL reports touches. The default
// device 7 is the one the pinch event below names too.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// data1 and data2 carry the new width and height for a size change.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// A nonzero repeat marks the key-downs sent while a key is held.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// A touch as the game saw it in one frame, in logical units with y growing upwards from the bottom
// of the screen.
struct SeenTouch {
    TouchPhase phase;
    Vec2 position;
};

class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Twice the logical size across, with 100-pixel bars above and below.
        input.setWindowSize(1080, 2120);
    }

    // Runs frames until the queued touches are spent, recording what each frame saw.
    std::vector<SeenTouch> frames(int count = 6) {
        std::vector<SeenTouch> seen;
        for (int i = 0; i < count; ++i) {
            // The touch has to be read between these two calls: applyFrame puts the queued step
            // into Input, and endFrame closes the frame. Frames in which the touch is Stationary
            // are left out, so the result lists changes only, and the six default frames leave
            // room for a press, a move and a release.
            input.applyFrame();
            if (Input::touchCount() > 0 && Input::GetTouch(0).phase != TouchPhase::Stationary)
                seen.push_back({Input::GetTouch(0).phase, Input::GetTouch(0).position});
            Input::endFrame();
        }
        return seen;
    }

    // No frame is applied between the events, so they arrive as if all had happened within one
    // frame.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input.handle(e);
    }

    SdlInput input;
};

TEST(LetterboxTest, FitsTheScreenCentredWithBarsOnTheLongSides) {
    struct Case {
        int width, height;
        float x, y, scale;
    };
    // The smaller of the two ratios sets the scale, and half the space left over is the offset.
    // For 1080x2120 the ratios are 2 and about 2.2, so the scale is 2, the picture is 1920 high
    // and each bar is (2120 - 1920) / 2 = 100.
    for (Case c : {Case{540, 960, 0, 0, 1}, Case{1080, 2120, 0, 100, 2}, Case{2160, 1920, 540, 0, 2},
                   Case{270, 960, 0, 240, 0.5f}}) {
        Letterbox box = Letterbox::fit(c.width, c.height, 540, 960);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
    }
    SDL_Rect r = Letterbox::fit(2160, 1920, 540, 960).rect(540, 960);
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{540, 0, 1080, 1920}));
}

TEST_F(SdlInputTest, MouseDragBecomesOneTouchAtFlippedLogicalPointsOnePhasePerFrame) {
    // All in one frame's events: the game still sees the press, the move and the release apart.
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 199, 119), mouseMotion(300, 500), mouseMotion(401, 899),
          mouseButton(SDL_MOUSEBUTTONUP, 401, 899)});
    std::vector<SeenTouch> seen = frames();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen[0].position.x, 99.75f);   // 199.5 / 2: the centre of the window pixel
    EXPECT_FLOAT_EQ(seen[0].position.y, 950.25f);  // 960 - (119.5 - 100) / 2
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);   // the two moves collapse into the last one
    EXPECT_FLOAT_EQ(seen[1].position.x, 200.75f);
    // 960 - (899.5 - 100) / 2, from the last move; the move to 300, 500 leaves no trace.
    EXPECT_FLOAT_EQ(seen[1].position.y, 560.25f);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, RealTouchWorksInNormalisedWindowCoordinates) {
    feed({finger(SDL_FINGERDOWN, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 0.25f, 0.5f),
          finger(SDL_FINGERUP, 0.25f, 0.5f)});
    std::vector<SeenTouch> seen = frames();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    // 0.5 * 1080 / 2. A finger's position is already continuous, so no half pixel is added as for
    // the mouse. Down the window, 0.5 * 2120 = 1060, less the bar of 100 and halved is 480, which
    // flips to 480.
    EXPECT_FLOAT_EQ(seen[0].position.x, 270.0f);
    EXPECT_FLOAT_EQ(seen[0].position.y, 480.0f);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(seen[1].position.x, 135.0f);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, IgnoresSyntheticCopiesOtherButtonsAndPressesOnTheBars) {
    struct Case {
        std::string what;
        std::vector<SDL_Event> events;
    };
    // All cases go through the same SdlInput, and Input::reset does not touch that object, so each
    // press here is followed by its release. The bar case also moves onto the screen while the
    // button is held: a press that began outside must not become a touch later.
    std::vector<Case> cases = {
        {"mouse made from touch",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 500, SDL_TOUCH_MOUSEID),
          mouseMotion(210, 500, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 210, 500, SDL_TOUCH_MOUSEID)}},
        {"touch made from mouse",
         {finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID),
          finger(SDL_FINGERUP, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID)}},
        {"right button",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 500, 0, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 500, 0, SDL_BUTTON_RIGHT)}},
        {"press on the bar above the screen",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 50), mouseMotion(200, 500),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 500)}},
        {"motion with no button down", {mouseMotion(200, 500), mouseMotion(300, 600)}},
    };
    for (const Case& c : cases) {
        Input::reset();
        for (const SDL_Event& e : c.events) input.handle(e);
        EXPECT_TRUE(frames().empty()) << c.what;
    }
}

TEST_F(SdlInputTest, SecondFingerCancelsTheFirstTouchAndPinchZooms) {
    feed({finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), finger(SDL_FINGERDOWN, 0.6f, 0.6f, 2)});
    SDL_Event pinch{};
    pinch.type = SDL_MULTIGESTURE;
    pinch.mgesture.touchId = 7;
    pinch.mgesture.numFingers = 2;
    // A dDist of 0.1 is expected to count as a zoom of 1.0, a factor of ten.
    pinch.mgesture.dDist = 0.1f;
    input.handle(pinch);
    EXPECT_FLOAT_EQ(Input::zoomDelta(), 1.0f);
    feed({finger(SDL_FINGERMOTION, 0.2f, 0.5f, 1), finger(SDL_FINGERUP, 0.2f, 0.5f, 1),
          finger(SDL_FINGERUP, 0.6f, 0.6f, 2)});
    std::vector<SeenTouch> seen = frames();
    // The first finger's press is still delivered, but it ends as Canceled instead of Ended, and
    // its later move and release add nothing.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Canceled);

    // Once every finger is up, a new tap is a touch again.
    feed({finger(SDL_FINGERDOWN, 0.5f, 0.5f, 3), finger(SDL_FINGERUP, 0.5f, 0.5f, 3)});
    EXPECT_EQ(frames().size(), 2u);
}

TEST_F(SdlInputTest, WheelZoomsByNotchesTowardsThePointerAndHonoursFlippedWheels) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 200;
    input.handle(wheel);
    EXPECT_FLOAT_EQ(Input::zoomDelta(), 2.0f);
    ASSERT_TRUE(Input::zoomFocus());
    EXPECT_FLOAT_EQ(Input::zoomFocus()->x, 50.25f);   // 100.5 / 2
    EXPECT_FLOAT_EQ(Input::zoomFocus()->y, 909.75f);  // 960 - (200.5 - 100) / 2
    wheel.wheel.preciseY = 0.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.handle(wheel);
    // Zoom adds up until the frame ends: 2.0 from the first event, then -0.5 because the flipped
    // direction reverses the sign.
    EXPECT_FLOAT_EQ(Input::zoomDelta(), 1.5f);
}

TEST_F(SdlInputTest, GameKeysArePressedOnceAndRepeatsAndOtherKeysIgnored) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    for (Case c : {Case{SDLK_z, Key::Z}, Case{SDLK_x, Key::X}, Case{SDLK_c, Key::C}, Case{SDLK_s, Key::S},
                   Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_SPACE, Key::Space}, Case{SDLK_b, Key::B},
                   Case{SDLK_m, Key::M}}) {
        // Clears the key pressed in the previous case. The repeat goes first, since after a real
        // press the key would already read as down and the check would prove nothing.
        Input::reset();
        input.handle(key(c.sym, 1));
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << "repeat of " << c.sym;
        input.handle(key(c.sym));
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.sym;
    }
    Input::reset();
    input.handle(key(SDLK_q));
    for (Key k : {Key::Z, Key::X, Key::C, Key::S, Key::Escape, Key::Space, Key::B, Key::M})
        EXPECT_FALSE(Input::GetKeyDown(k));
}

TEST_F(SdlInputTest, WindowEventsGiveOnePauseAndOneResumeWhateverTheirOrder) {
    struct Case {
        std::string what;
        std::vector<Uint8> events;
        std::vector<bool> transitions;
    };
    // The transitions are what handle returned, in order: true for a pause, false for a resume.
    // Events that change nothing return no value and leave no entry.
    std::vector<Case> cases = {
        {"minimise with focus, hide; then show, restore, focus",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {true, false}},
        {"minimise before focus loss; focus comes back before the restore",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
          SDL_WINDOWEVENT_RESTORED},
         {true, false}},
        // Another window in front is no time away: the game keeps playing beside it.
        {"focus only", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"restored but another window keeps the focus",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {true, false}},
        {"hidden, and the focus comes back with no shown event",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED},
         {true, false}},
        {"gaining a focus it never lost", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN}, {}},
        {"size changes are no notice", {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED}, {}},
    };
    for (const Case& c : cases) {
        // A new object per case, because one that ends hidden or without focus would carry that
        // state into the next.
        SdlInput fresh;
        fresh.setWindowSize(540, 960);
        std::vector<bool> transitions;
        // The condition asks whether there is a value, not whether it is true, so a resume, which
        // holds false, is recorded as well.
        for (Uint8 what : c.events)
            if (std::optional<bool> t = fresh.handle(windowEvent(what, 540, 960))) transitions.push_back(*t);
        EXPECT_EQ(transitions, c.transitions) << c.what;
    }
}

TEST_F(SdlInputTest, PausingOrLosingTheFocusCancelsAPressAndNoPressStartsWhilePaused) {
    for (auto [away, back] : {std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                              std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}}) {
        // Losing the focus gives no pause notice, yet it must end the press just as minimising
        // does. The release after the return finds no press to end, so Canceled stays the last
        // phase.
        feed({mouseButton(SDL_MOUSEBUTTONDOWN, 200, 500), windowEvent(away), windowEvent(back),
              mouseButton(SDL_MOUSEBUTTONUP, 200, 500)});
        std::vector<SeenTouch> seen = frames();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].phase, TouchPhase::Began);
        EXPECT_EQ(seen[1].phase, TouchPhase::Canceled);
    }

    // Nor does a press start while the window is minimised.
    feed({windowEvent(SDL_WINDOWEVENT_MINIMIZED), mouseButton(SDL_MOUSEBUTTONDOWN, 200, 500),
          finger(SDL_FINGERDOWN, 0.5f, 0.5f), windowEvent(SDL_WINDOWEVENT_RESTORED),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 500), finger(SDL_FINGERUP, 0.5f, 0.5f)});
    // The releases come after the restore, and they must not produce a touch whose beginning was
    // dropped.
    EXPECT_TRUE(frames().empty());
}

TEST_F(SdlInputTest, ResizedWindowMovesTheLetterbox) {
    // The scale stays 2, but the bars move from above and below to the sides, each (2160 - 1080) /
    // 2 = 540 wide.
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 2160, 1920));
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 539, 0), mouseButton(SDL_MOUSEBUTTONDOWN, 541, 1)});
    std::vector<SeenTouch> seen = frames();
    // The first press lands on the left bar and is dropped; the second is the screen's top-left corner.
    ASSERT_EQ(seen.size(), 1u);
    // (541.5 - 540) / 2 across, and 960 - 1.5 / 2 up, as there is no bar above any more.
    EXPECT_FLOAT_EQ(seen[0].position.x, 0.75f);
    EXPECT_FLOAT_EQ(seen[0].position.y, 959.25f);
}

}  // namespace
}  // namespace gf

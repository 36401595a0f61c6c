/*
 * Translates window, mouse, finger and key events into game input. Pointer positions are mapped
 * through the letterbox into logical coordinates and queued as touch phases, which applyFrame()
 * passes on at most one per frame; keys, wheel and pinch go to gf::Input at once. One pointer at a
 * time, the mouse or a single finger, owns the touch through _pointer, and end() or cancel() frees
 * it for the next press. setWindowSize() has to come before pointer events, because the mapping
 * depends on the size it stores.
 */
#include "platform/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"

namespace gf {

// The smaller of the two ratios wins, so both sides fit: a 500 by 1000 screen in a 1000 by 1000
// window gets scale 1, x 250 and y 0. An empty size keeps the default scale of 1, so toScreen()
// never divides by zero.
Letterbox Letterbox::fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return box;
    box.scale = std::min(static_cast<float>(windowWidth) / logicalWidth,
                         static_cast<float>(windowHeight) / logicalHeight);
    box.x = (windowWidth - logicalWidth * box.scale) * 0.5f;
    box.y = (windowHeight - logicalHeight * box.scale) * 0.5f;
    return box;
}

// Rounds the edges and subtracts, instead of rounding the size: with x 10.4 and a scaled width of
// 100.2 the edges are 10 and 111, so the width is 101. A rounded width of 100 would miss the right
// edge by a pixel.
SDL_Rect Letterbox::rect(int logicalWidth, int logicalHeight) const {
    int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + logicalWidth * scale)) - left,
            static_cast<int>(std::lround(y + logicalHeight * scale)) - top};
}

// The raw size is kept beside the letterbox because SDL gives finger positions as fractions of the
// window.
void SdlInput::setWindowSize(int width, int height) {
    _windowWidth = width;
    _windowHeight = height;
    _box = Letterbox::fit(width, height, Screen::width(), Screen::height());
}

std::optional<bool> SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // The game is not stepped while paused, so a press then could lose its phases.
            if (_pointer == Pointer::None && !paused()) {
                // Half a pixel is added to aim at the middle of the pixel rather than its corner.
                Vec2 at = toScreen(event.button.x + 0.5f, event.button.y + 0.5f);
                // A press on the bars starts nothing, but a drag begun on the screen may go on
                // over them, as moves are not checked.
                if (onScreen(at)) {
                    _pointer = Pointer::Mouse;
                    begin(at);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion with no press held is dropped, so hovering never reaches the game.
            if (event.motion.which == SDL_TOUCH_MOUSEID || _pointer != Pointer::Mouse) break;
            move(toScreen(event.motion.x + 0.5f, event.motion.y + 0.5f));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (_pointer == Pointer::Mouse) end(toScreen(event.button.x + 0.5f, event.button.y + 0.5f));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = event.wheel.preciseY;
            // SDL reports the opposite sign for a flipped wheel; this turns it back.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            const Vec2 at = toScreen(event.wheel.mouseX + 0.5f, event.wheel.mouseY + 0.5f);
            // The same notches zoom the mine and scroll a list under the pointer; an open window
            // freezes the mine.
            Input::addZoom(notches, at);
            Input::addWheel(notches, at);
            break;
        }
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handleFingerDown(event.tfinger);
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || _pointer != Pointer::Finger) break;
            if (event.tfinger.fingerId == _finger)
                move(toScreen(event.tfinger.x * _windowWidth, event.tfinger.y * _windowHeight));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Counts down for any real finger, not just the one that owns the touch, and stops at
            // zero if a release comes without its press.
            _fingersDown = std::max(0, _fingersDown - 1);
            if (_pointer == Pointer::Finger && event.tfinger.fingerId == _finger)
                end(toScreen(event.tfinger.x * _windowWidth, event.tfinger.y * _windowHeight));
            break;
        // The pinch distance is a signed change since the last event: 0.05 of the diagonal times
        // 10 gives half a notch.
        case SDL_MULTIGESTURE:
            if (event.mgesture.touchId != SDL_MOUSE_TOUCHID && event.mgesture.numFingers >= 2)
                Input::addZoom(event.mgesture.dDist * pinchNotches,
                               toScreen(event.mgesture.x * _windowWidth, event.mgesture.y * _windowHeight));
            break;
        case SDL_KEYDOWN:
            // A held key counts as one press.
            if (!event.key.repeat) handleKey(event.key.keysym);
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<bool> SdlInput::handleWindow(const SDL_WindowEvent& window) {
    // Compared after the switch, so only a real change of the pause state is reported.
    bool wasPaused = paused();
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(window.data1, window.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _unfocused = true;
            // The release may go to the other window: the press must not turn into a click later.
            cancel();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A window that has the keyboard is on screen, whatever became of the restore event.
            _unfocused = _minimised = _hidden = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximising also brings a minimised window back, so it ends that state too.
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            _hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            _hidden = _minimised = false;
            break;
        default:
            break;
    }
    // The two flags can overlap: a window minimised and then hidden reports one pause, and stays
    // paused after a restore until it is shown.
    if (paused() == wasPaused) return std::nullopt;
    // A press the player can no longer see through must not turn into a click later.
    if (paused()) cancel();
    return paused();
}

// The finger is counted before any early return, so a press that is ignored still weighs in the
// count.
void SdlInput::handleFingerDown(const SDL_TouchFingerEvent& finger) {
    ++_fingersDown;
    if (_pointer == Pointer::Finger && _fingersDown > 1) {
        // A second finger makes it a pinch: the first one stops being a drag or a tap.
        cancel();
        return;
    }
    // After a pinch every finger must lift before a new touch can start: with one of two still
    // down, the next press makes the count 2 again.
    if (_pointer != Pointer::None || _fingersDown > 1 || paused()) return;
    Vec2 at = toScreen(finger.x * _windowWidth, finger.y * _windowHeight);
    if (!onScreen(at)) return;
    _pointer = Pointer::Finger;
    _finger = finger.fingerId;
    begin(at);
}

void SdlInput::handleKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_z:
            Input::pressKey(Key::Z);
            break;
        case SDLK_x:
            Input::pressKey(Key::X);
            break;
        case SDLK_c:
            Input::pressKey(Key::C);
            break;
        case SDLK_s:
            Input::pressKey(Key::S);
            break;
        case SDLK_ESCAPE:
            Input::pressKey(Key::Escape);
            break;
        case SDLK_SPACE:
            Input::pressKey(Key::Space);
            break;
        case SDLK_b:
            Input::pressKey(Key::B);
            break;
        case SDLK_m:
            Input::pressKey(Key::M);
            break;
        case SDLK_F11:
            Input::pressKey(Key::FullScreen);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter works only together with Alt; alone it presses nothing.
            if (key.mod & KMOD_ALT) Input::pressKey(Key::FullScreen);
            break;
        default:
            break;
    }
}

// Window y grows downwards and screen y upwards, hence the subtraction. With scale 2, no top bar
// and a screen 400 high, window y 200 becomes 400 - 100 = 300.
Vec2 SdlInput::toScreen(float windowX, float windowY) const {
    return {(windowX - _box.x) / _box.scale,
            static_cast<float>(Screen::height()) - (windowY - _box.y) / _box.scale};
}

bool SdlInput::onScreen(Vec2 screen) const {
    return screen.x >= 0 && screen.y >= 0 && screen.x <= Screen::width() && screen.y <= Screen::height();
}

// Callers set _pointer first. The position is remembered for move() to compare with and for
// cancel() to report.
void SdlInput::begin(Vec2 screen) {
    _last = screen;
    _pending.push_back({TouchPhase::Began, screen});
}

void SdlInput::move(Vec2 screen) {
    if (screen == _last) return;
    _last = screen;
    _pending.push_back({TouchPhase::Moved, screen});
}

void SdlInput::end(Vec2 screen) {
    _pointer = Pointer::None;
    _pending.push_back({TouchPhase::Ended, screen});
}

// Does nothing when no press is held, so losing the focus and then being minimised queues a single
// Canceled. The events behind it carry no pointer position, so the last known one is used.
void SdlInput::cancel() {
    if (_pointer == Pointer::None) return;
    _pointer = Pointer::None;
    _pending.push_back({TouchPhase::Canceled, _last});
}

// Queued Began, Moved, Moved, Ended take three calls: Began, the second Moved, then Ended. With an
// empty queue gf::Input is left untouched.
void SdlInput::applyFrame() {
    if (_pending.empty()) return;
    Touch touch = _pending.front();
    _pending.pop_front();
    // Moves only matter for where they lead, so a run of them costs one frame.
    while (touch.phase == TouchPhase::Moved && !_pending.empty() &&
           _pending.front().phase == TouchPhase::Moved) {
        touch = _pending.front();
        _pending.pop_front();
    }
    Input::setTouch(touch.phase, touch.position);
}

}  // namespace gf

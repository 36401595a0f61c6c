#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "engine/Input.h"

namespace gf {

// Where the logical screen sits inside a window: the largest copy of its shape that fits, centred, with
// bars on the two other sides.
struct Letterbox {
    float x = 0, y = 0;  // top-left corner of the screen inside the window
    float scale = 1;     // window pixels per logical pixel

    static Letterbox fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);
    SDL_Rect rect(int logicalWidth, int logicalHeight) const;
};

// Turns SDL events into what gf::Input holds and into pause notices. Mouse and touch each synthesise the
// other, so the copies SDL tags as synthetic are dropped and every press is handled once. Needs no
// display: tests feed it hand-made events.
class SdlInput {
  public:
    // Pinch distance is a fraction of the window diagonal; this many zoom notches per whole diagonal.
    static constexpr float pinchNotches = 10.0f;

    void setWindowSize(int width, int height);

    // Takes one event. Returns the new paused state when the event changes it: the window was
    // minimised, hidden, restored or shown. Losing the focus to another window is no pause: a desktop
    // game left beside another window keeps playing.
    std::optional<bool> handle(const SDL_Event& event);

    // Hands this frame's touch to gf::Input; call once before each frame is stepped. A press and its
    // release within one frame are spread over two frames, so the game sees every phase.
    void applyFrame();

    // Minimised or hidden: the game is away, not stepped, and the time is paid as time away.
    bool paused() const { return _minimised || _hidden; }
    bool unfocused() const { return _unfocused; }

  private:
    std::optional<bool> handleWindow(const SDL_WindowEvent& window);
    void handleFingerDown(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_Keysym& key);
    Vec2 toScreen(float windowX, float windowY) const;
    bool onScreen(Vec2 screen) const;
    void begin(Vec2 screen);
    void move(Vec2 screen);
    void end(Vec2 screen);
    void cancel();

    int _windowWidth = 0, _windowHeight = 0;
    Letterbox _box;

    enum class Pointer { None, Mouse, Finger };
    Pointer _pointer = Pointer::None;
    SDL_FingerID _finger = 0;
    int _fingersDown = 0;
    Vec2 _last;
    std::deque<Touch> _pending;

    bool _unfocused = false, _minimised = false, _hidden = false;
};

}  // namespace gf

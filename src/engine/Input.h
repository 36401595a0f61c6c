#pragma once

#include <optional>
#include <set>

#include "engine/Math.h"

namespace gf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // screen pixels, origin bottom-left, y up
};

// FullScreen is the desktop's own chord for it (F11, or Alt+Enter), not one key.
enum class Key { Z, X, C, S, Escape, Space, FullScreen, B, M };

// What the player does in this frame. The front end (or a test) fills it before the frame is stepped;
// the frame loop clears what lasts one frame only when the frame ends.
class Input {
  public:
    static int touchCount() { return _touch ? 1 : 0; }
    static const Touch& GetTouch(int) { return *_touch; }
    static bool GetKeyDown(Key key) { return _keysDown.count(key) != 0; }
    // Zoom request of this frame: wheel notches or pinch, positive zooms in.
    static float zoomDelta() { return _zoomDelta; }
    // The screen point to zoom towards (the pointer, or the middle of a pinch); none for the centre.
    static std::optional<Vec2> zoomFocus() { return _zoomFocus; }
    // Mouse wheel notches of this frame, positive away from the player, and where the pointer stood.
    static float wheelDelta() { return _wheelDelta; }
    static Vec2 wheelAt() { return _wheelAt; }

    static void setTouch(TouchPhase phase, Vec2 position) { _touch = Touch{phase, position}; }
    static void pressKey(Key key) { _keysDown.insert(key); }
    static void addWheel(float notches, Vec2 at) {
        _wheelDelta += notches;
        _wheelAt = at;
    }
    static void addZoom(float delta, std::optional<Vec2> focus = std::nullopt) {
        _zoomDelta += delta;
        if (focus) _zoomFocus = focus;
    }
    // Takes this frame's touch and zoom away from everyone who reads input after the caller.
    static void consumeTouch() {
        _touch.reset();
        _zoomDelta = 0;
        _zoomFocus.reset();
    }

    // End of frame: a touch that ended is gone, one that began or moved now rests, key presses are spent.
    static void endFrame();
    static void reset();

  private:
    static inline std::optional<Touch> _touch;
    static inline std::set<Key> _keysDown;
    static inline float _zoomDelta = 0;
    static inline std::optional<Vec2> _zoomFocus;
    static inline float _wheelDelta = 0;
    static inline Vec2 _wheelAt;
};

}  // namespace gf

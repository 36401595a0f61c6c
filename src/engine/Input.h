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
// the frame loop clears what lasts one frame only when the frame ends. Each world keeps its own; these
// read and fill the calling thread's.
class Input {
  public:
    struct State {
        std::optional<Touch> touch;
        std::set<Key> keysDown;
        float zoomDelta = 0;
        std::optional<Vec2> zoomFocus;
        float wheelDelta = 0;
        Vec2 wheelAt;

        // End of frame: a touch that ended is gone, one that began or moved now rests, key presses and
        // wheel turns are spent.
        void endFrame();
    };

    static int touchCount() { return state().touch ? 1 : 0; }
    static const Touch& GetTouch(int) { return *state().touch; }
    static bool GetKeyDown(Key key) { return state().keysDown.count(key) != 0; }
    // Zoom request of this frame: wheel notches or pinch, positive zooms in.
    static float zoomDelta() { return state().zoomDelta; }
    // The screen point to zoom towards (the pointer, or the middle of a pinch); none for the centre.
    static std::optional<Vec2> zoomFocus() { return state().zoomFocus; }
    // Mouse wheel notches of this frame, positive away from the player, and where the pointer stood.
    static float wheelDelta() { return state().wheelDelta; }
    static Vec2 wheelAt() { return state().wheelAt; }

    static void setTouch(TouchPhase phase, Vec2 position) { state().touch = Touch{phase, position}; }
    static void pressKey(Key key) { state().keysDown.insert(key); }
    static void addWheel(float notches, Vec2 at) {
        state().wheelDelta += notches;
        state().wheelAt = at;
    }
    static void addZoom(float delta, std::optional<Vec2> focus = std::nullopt) {
        state().zoomDelta += delta;
        if (focus) state().zoomFocus = focus;
    }
    // Takes this frame's touch and zoom away from everyone who reads input after the caller.
    static void consumeTouch() {
        State& input = state();
        input.touch.reset();
        input.zoomDelta = 0;
        input.zoomFocus.reset();
    }
    static void endFrame() { state().endFrame(); }
    static void reset() { state() = {}; }

  private:
    static State& state();
};

}  // namespace gf

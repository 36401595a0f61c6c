#pragma once

namespace gf {

// Game time: advanced only by the frame loop, so a paused or headless game keeps its own pace.
class Time {
  public:
    static double time() { return _time; }
    static float deltaTime() { return _deltaTime; }
    static long frameCount() { return _frameCount; }

    static void advance(float dt) {
        _deltaTime = dt;
        _time += dt;
        ++_frameCount;
    }
    static void reset() {
        _time = 0;
        _deltaTime = 0;
        _frameCount = 0;
    }

  private:
    static inline double _time = 0;
    static inline float _deltaTime = 0;
    static inline long _frameCount = 0;
};

}  // namespace gf

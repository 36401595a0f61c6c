#pragma once

namespace gf {

// Game time: advanced only by the frame loop, so a paused or headless game keeps its own pace. Each
// world keeps its own; these read the calling thread's.
class Time {
  public:
    struct State {
        double time = 0;
        float deltaTime = 0;
        long frameCount = 0;

        void advance(float dt) {
            deltaTime = dt;
            time += dt;
            ++frameCount;
        }
    };

    static double time() { return state().time; }
    static float deltaTime() { return state().deltaTime; }
    static long frameCount() { return state().frameCount; }
    static void reset() { state() = {}; }

  private:
    static State& state();
};

}  // namespace gf

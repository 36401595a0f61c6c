#pragma once

#include <vector>

namespace gf {

// The timer of a dig from nothing, frame by frame, for one step: every dig at that step adds up the
// very same sums and only stops at another speed, so the sums are kept and each dig looks its end up
// among them instead of adding them all again.
class DigTable {
  public:
    // What `for (end = 0; frames < most && end + step < speed; ++frames) end += step` comes to, for a
    // step above 0.
    int framesBefore(float step, float speed, int most, float& end);

  private:
    float _step = 0;
    std::vector<float> _sums{0.0f};  // the timer after each frame, from 0
};

}  // namespace gf

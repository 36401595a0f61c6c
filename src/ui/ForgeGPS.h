#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "engine/Component.h"

namespace gf {

class TextLabel;

// The forge's throughput: gold in from the train and gold out as ingots, averaged per second over
// each interval, and shown as the mean of the last `smoothing` intervals, in over out.
class ForgeGPS : public Component {
  public:
    float updateInterval = 5.0f;
    int smoothing = 1;

    void OnDeposit(int value);
    void OnIngot(int value, bool isBlood);
    // Called by this component's own "DisplayGPS" timer only.
    void DisplayGPS();

    ForgeGPS();
    void Start() override;

  private:
    // Wider than a gold amount: an interval's sum of 32-bit deposits must not wrap.
    std::int64_t _goldIn = 0;
    std::int64_t _goldOut = 0;
    // The interval sums shown, newest last.
    std::deque<std::pair<std::int64_t, std::int64_t>> _shown;
    bool _started = false;
    TextLabel* _text = nullptr;
};

}  // namespace gf

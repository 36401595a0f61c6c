#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace gf {

class TextLabel;

// The gold one cart slot of the train receives, averaged per second over each interval.
class RowGoldPerSecond : public Component {
  public:
    int trainIndex = 0;
    float updateInterval = 5.0f;

    void OnReceive(int index, int value);
    // Called by this component's own "DisplayGPS" timer only.
    void DisplayGPS();

    RowGoldPerSecond();
    void Start() override;

  private:
    // Wider than a gold amount: an interval's sum of 32-bit amounts must not wrap.
    std::int64_t _gold = 0;
    TextLabel* _text = nullptr;
};

}  // namespace gf

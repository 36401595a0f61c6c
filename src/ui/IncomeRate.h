#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"

namespace gf {

class TextLabel;

// The player's income beside the gold counter: the gold reaching the coffer per second, averaged over
// the last half minute, so that the ingots landing one by one do not make it jump about.
class IncomeRate : public Component {
  public:
    static constexpr int windowSeconds = 30;

    IncomeRate();

    void OnDeposit(int value);
    // Gold per second over the whole seconds of the window before this one, or over the whole seconds
    // since start while they are fewer: a boxcar of whole seconds, so a steady flow reads steady.
    double rate() const;

    void Start() override;
    void Update(float dt) override;

  private:
    void show();

    // Gold of each of the last seconds and of the one under way, in a ring; wide, so a busy second
    // cannot wrap.
    std::array<std::int64_t, windowSeconds + 1> _perSecond{};
    double _elapsed = 0;
    TextLabel* _text = nullptr;
};

}  // namespace gf

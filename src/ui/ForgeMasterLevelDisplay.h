#pragma once

#include "engine/Component.h"

namespace gf {

class TextLabel;

// The forge master's level, counted from 1 for the player.
class ForgeMasterLevelDisplay : public Component {
  public:
    // value is the level counted from 0.
    void UpdateValue(int value);

    ForgeMasterLevelDisplay();
    void Start() override;

  private:
    TextLabel* _text = nullptr;
};

}  // namespace gf

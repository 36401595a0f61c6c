#pragma once

#include "engine/Component.h"

namespace gf {

class ClippedSprite;

// Draws the special bar's fill: the left part of the fill sprite, as far as the bar is full.
class SpecialBar : public Component {
  public:
    void OnFill(float percent);

    SpecialBar();
    void Awake() override;

  private:
    ClippedSprite* _sprite = nullptr;
};

}  // namespace gf

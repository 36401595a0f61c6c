#pragma once

#include "engine/Component.h"

namespace gf {

class SpecialText;

// The player's gold in glyphs, refreshed on every change of the balance.
class GoldDisplay : public Component {
  public:
    void UpdateValue(int value);

    GoldDisplay();
    void Start() override;

  private:
    SpecialText* _text = nullptr;
};

}  // namespace gf

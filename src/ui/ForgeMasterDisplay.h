#pragma once

#include "engine/Component.h"

namespace gf {

class SpecialText;

// The gold waiting in the forge, in glyphs, refreshed whenever the forge master changes it.
class ForgeMasterDisplay : public Component {
  public:
    void UpdateValue(int value);

    ForgeMasterDisplay();
    void Start() override;

  private:
    SpecialText* _text = nullptr;
};

}  // namespace gf

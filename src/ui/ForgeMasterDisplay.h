#pragma once

#include "engine/Component.h"

namespace gf {

class SpecialText;

// The gold waiting in the forge, in glyphs, refreshed whenever the forge master changes it.
class ForgeMasterDisplay : public Component {
  public:
    void UpdateValue(int value);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    SpecialText* _text = nullptr;
};

}  // namespace gf

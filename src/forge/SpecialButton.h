#pragma once

#include "engine/Component.h"

namespace gf {

class GameObject;

// Lights the special button when the bar is full.
class SpecialButton : public Component {
  public:
    GameObject* spriteOn = nullptr;

    void OnFill(float percent);

    void Awake() override;
    SpecialButton();
};

}  // namespace gf

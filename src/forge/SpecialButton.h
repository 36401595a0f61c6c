#pragma once

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;

// Lights the special button when the bar is full.
class SpecialButton : public Component {
  public:
    Link<GameObject> spriteOn{this, "spriteOn"};

    void OnFill(float percent);

    void Awake() override;
    SpecialButton();
};

}  // namespace gf

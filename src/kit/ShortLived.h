#pragma once

#include "engine/Component.h"

namespace gf {

// An effect that removes its object once it has played.
class ShortLived : public Component {
  public:
    float seconds = 0.5f;

    void Update(float dt) override;

  private:
    float _age = 0;
};

}  // namespace gf

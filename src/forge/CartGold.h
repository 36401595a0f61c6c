#pragma once

#include "core/Channels.h"
#include "engine/Component.h"

namespace gf {

class GameObject;

// One gold pile resting in a cart of the minecart train. Every unloading moves it one cart forward; the
// pile that leaves the front cart goes with the unloaded gold.
class CartGold : public Component {
  public:
    // The distance between two carts, in the train's local units.
    static constexpr float cartPitch = 9.0f / 16.0f;

    void Awake() override;
    CartGold();

    void OnDeposit(int amount);

  private:
    GameObject* _t = nullptr;
};

}  // namespace gf

#include "forge/CartGold.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace gf {

void CartGold::Awake() {
    _t = &gameObject();
}

CartGold::CartGold() {
    Listen<&CartGold::OnDeposit>(MinecartTrainChannels::onDeposit);
}

void CartGold::OnDeposit(int /*amount*/) {
    // Even an empty unloading moves the train's slots forward, so every pile moves with them.
    const float y = _t->localPosition().y + cartPitch;
    _t->setLocalPosition({0, y, 0});
    if (y > 0) scene().Destroy(*_t);
}

}  // namespace gf

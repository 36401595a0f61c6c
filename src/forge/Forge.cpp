#include "forge/Forge.h"

#include "ui/FloatingText.h"

namespace gf {

void Forge::OnEnable() {
    MinecartTrainChannels::onDeposit.Subscribe<&Forge::OnDeposit>(this);
    ForgeMasterChannels::onIngot.Subscribe<&Forge::OnIngot>(this);
}

void Forge::OnDisable() {
    MinecartTrainChannels::onDeposit.Unsubscribe<&Forge::OnDeposit>(this);
    ForgeMasterChannels::onIngot.Unsubscribe<&Forge::OnIngot>(this);
}

void Forge::OnDeposit(int value) {
    // An empty front cart is no news.
    if (value > 0) show(gainStart, gainEnd, value);
}

void Forge::OnIngot(int value, bool /*isBlood*/) {
    // A blood ingot shows its full worth as the loss, although the forge paid only the ordinary rate.
    show(lossStart, lossEnd, -value);
}

void Forge::show(GameObject* start, GameObject* end, int value) const {
    if (textPrefab && start && end) FloatingText::Launch(*textPrefab, *start, *end, value);
}

}  // namespace gf

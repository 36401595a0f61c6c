#include "forge/Forge.h"

#include "kit/FloatingText.h"

namespace gf {

Forge::Forge() {
    Listen<&Forge::OnDeposit>(MinecartTrainChannels::onDeposit);
    Listen<&Forge::OnIngot>(ForgeMasterChannels::onIngot);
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

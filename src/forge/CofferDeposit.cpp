#include "forge/CofferDeposit.h"

#include "ui/FloatingText.h"

namespace gf {

void CofferDeposit::OnEnable() {
    ConveyorBeltChannels::onDeposit.Subscribe<&CofferDeposit::OnDeposit>(this);
}

void CofferDeposit::OnDisable() {
    ConveyorBeltChannels::onDeposit.Unsubscribe<&CofferDeposit::OnDeposit>(this);
}

void CofferDeposit::OnDeposit(int value) {
    if (textPrefab && start && end) FloatingText::Launch(*textPrefab, *start, *end, value);
}

}  // namespace gf

/*
 * Subscribes on construction to the belt's deposits; without a text template they pass unshown.
 */
#include "forge/CofferDeposit.h"

#include "kit/FloatingText.h"

namespace gf {

CofferDeposit::CofferDeposit() {
    Listen<&CofferDeposit::OnDeposit>(ConveyorBeltChannels::onDeposit);
}

void CofferDeposit::OnDeposit(int value) {
    if (textPrefab) FloatingText::Launch(*textPrefab, *start, *end, value);
}

}  // namespace gf

#include "forge/ForgeUpgradeMarker.h"

#include <cmath>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "forge/ForgeMaster.h"

namespace gf {

ForgeUpgradeMarker::ForgeUpgradeMarker() {
    Listen<&ForgeUpgradeMarker::GoldUpdate>(GoldManagerChannels::onGoldUpdated);
}

void ForgeUpgradeMarker::Start() {
    _presenting = world().application.presenting;
    _gold = SD::Load(SD::KEY_GOLD, 0);
    _restY = marker->localPosition().y;
}

void ForgeUpgradeMarker::GoldUpdate(int gold) {
    _gold = gold;
}

// Checked every frame rather than on the level's channel: the price follows the master's level, which
// a card or a purchase may change at any time.
void ForgeUpgradeMarker::Update(float dt) {
    const bool affordable = master->Level() <= master->maxLevel && _gold >= master->LevelUpCost();
    if (marker->activeSelf() != affordable) marker->SetActive(affordable);
    // Shown or not is what a headless run needs; the bob is only seen.
    if (!affordable || !_presenting) return;
    _phase = std::fmod(_phase + dt * bobSpeed, 6.2831853f);
    Vec3 at = marker->localPosition();
    at.y = _restY + bobHeight * std::sin(_phase);
    marker->setLocalPosition(at);
}

}  // namespace gf

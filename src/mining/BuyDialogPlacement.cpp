#include "mining/BuyDialogPlacement.h"

#include <cmath>

#include "core/Channels.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "mining/DorfMine.h"
#include "mining/DwarfManager.h"

namespace gf {

BuyDialogPlacement::BuyDialogPlacement() {
    Listen<&BuyDialogPlacement::Place>(DorfMineChannels::onPurchase);
}

float BuyDialogPlacement::hudY(float worldY) const {
    Vec3 screen = worldCamera->WorldToScreenPoint({0, worldY, 0});
    return hudCamera->ScreenToWorldPoint(screen).y;
}

void BuyDialogPlacement::Place(int index, int, bool, std::string, std::string) {
    DwarfManager* roster = DwarfManager::Instance;
    if (!roster || index < 0 ||
        static_cast<std::size_t>(index) >= roster->mines().size())
        return;
    const float rowWorld =
        roster->mines()[static_cast<std::size_t>(index)]->gameObject().position().y + rowMiddle;
    const float row = hudY(rowWorld);
    // The dialog takes the half of the screen the row is not in.
    const bool rowHigh = row > (freeTop + freeBottom) * 0.5f;
    const float middle = rowHigh ? freeBottom + windowHalfHeight : freeTop - windowHalfHeight;
    Vec3 at = window->localPosition();
    window->setLocalPosition({at.x, middle, at.z});

    // The part of the screen the dialog leaves free; the row's middle goes to its middle if it does not
    // fit there as it stands.
    const float freeFrom = rowHigh ? middle + windowHalfHeight : freeBottom;
    const float freeTo = rowHigh ? freeTop : middle - windowHalfHeight;
    if (row - rowHalfHeight >= freeFrom && row + rowHalfHeight <= freeTo) return;
    const float hudUnitsPerWorldUnit = hudY(rowWorld + 1) - row;
    if (hudUnitsPerWorldUnit <= 0) return;
    const float shift = (row - (freeFrom + freeTo) * 0.5f) / hudUnitsPerWorldUnit;
    GameObject& view = worldCamera->gameObject();
    Vec3 p = view.position();
    view.setPosition({p.x, p.y + shift, p.z});
    if (auto* pan = view.GetComponent<PanZoomController>()) pan->clampView();
}

}  // namespace gf

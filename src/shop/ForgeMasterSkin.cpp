#include "shop/ForgeMasterSkin.h"

#include <string>

#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace gf {

bool ForgeMasterSkin::Owned(int index) {
    return index >= 0 && index < count && SD::Exists(SD::KEY_FMSKIN[index]);
}

bool ForgeMasterSkin::isSelected() const {
    return selection && selection->activeSelf();
}

// A wardrobe entry looks up its ownership each time it shows, so a skin bought meanwhile is drawn at
// full strength on the next opening.
void ForgeMasterSkin::OnEnable() {
    if (!skinWindow || !sprite) return;
    sprite->color = Owned(index) ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.5f};
}

void ForgeMasterSkin::Select() {
    // Skins not yet owned are exactly what the shop offers, so only the wardrobe refuses them.
    if (skinWindow && !Owned(index)) {
        onUnavailable.Raise(index);
        return;
    }
    if (isSelected()) {
        // Taking the skin off, or clearing the pick; the listener sets the markers.
        if (skinWindow)
            onEquipped.Raise(-1);
        else
            onSelected.Raise(-1);
        return;
    }
    if (skinWindow)
        onEquipped.Raise(index);
    else
        onSelected.Raise(index);
    VisualSelected();
}

void ForgeMasterSkin::VisualSelected() {
    if (selection) selection->SetActive(true);
}

void ForgeMasterSkin::Deselect() {
    if (selection) selection->SetActive(false);
}

}  // namespace gf

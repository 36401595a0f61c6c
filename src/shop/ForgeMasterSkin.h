#pragma once

#include <string>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class Sprite;

// One costume of the forge master as a touchable entry. The same entry serves the shop's list of skins
// for sale (`skinWindow` false) and the upgrade dialog's wardrobe (`skinWindow` true), where a tap puts
// an owned skin on or takes it off.
class ForgeMasterSkin : public Component, public ForgeMasterSkinChannels {
  public:
    int index = 0;  // the skin index, 0 to 4
    std::string skinName;
    int cost = 0;
    Link<GameObject> selection{this, "selection"};  // the marker shown while the entry is picked
    bool skinWindow = false;
    Link<Sprite> sprite{this, "sprite"};  // dimmed in the wardrobe while the skin is not owned

    static constexpr int count = 5;

    // Ownership is the existence of the key "skin" + index; it is only ever written with true. An index
    // beyond the five skins, which only an edited save can hold, is owned by nobody.
    static bool Owned(int index);

    bool isSelected() const;
    void Select();
    void VisualSelected();
    void Deselect();

    void OnEnable() override;
};

}  // namespace gf

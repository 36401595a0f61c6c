#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;

// The button for the boost ad: lit while the ad manager offers the ad; a tap on it asks for the ad.
class BoostButton : public Component {
  public:
    Link<GameObject> spriteOn{this, "spriteOn"};

    bool lit() const;
    void ShowAd();
    void AdReady(AdID id);

    BoostButton();
    void Awake() override;
};

}  // namespace gf

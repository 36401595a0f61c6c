#pragma once

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class ForgeMaster;
class GameObject;

// Shows a bobbing marker by the forge master while the balance covers his next level, so the player
// finds the upgrade dialog behind a touch of the master.
class ForgeUpgradeMarker : public Component {
  public:
    Link<ForgeMaster> master{this, "master"};
    Link<GameObject> marker{this, "marker"};
    float bobHeight = 0.1f;  // world units
    float bobSpeed = 5;      // radians per second

    void GoldUpdate(int gold);

    ForgeUpgradeMarker();
    void Start() override;
    void Update(float dt) override;

  private:
    bool _presenting = true;  // from its world, once
    int _gold = 0;
    float _phase = 0;
    float _restY = 0;
};

}  // namespace gf

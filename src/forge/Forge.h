#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Template.h"

namespace gf {

class GameObject;

// Shows the gold going into the forge (a train unloading) and coming out of it (an ingot) as floating
// numbers. Changes no game state.
class Forge : public Component {
  public:
    Link<GameObject> gainStart{this, "gainStart"};  // also the gain text's parent
    Link<GameObject> gainEnd{this, "gainEnd"};
    Link<GameObject> lossStart{this, "lossStart"};  // also the loss text's parent
    Link<GameObject> lossEnd{this, "lossEnd"};
    TemplateRef textPrefab;

    Forge();

    void OnDeposit(int value);
    void OnIngot(int value, bool isBlood);

  private:
    void show(GameObject* start, GameObject* end, int value) const;
};

}  // namespace gf

#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace gf {

class GameObject;

// Shows the gold going into the forge (a train unloading) and coming out of it (an ingot) as floating
// numbers. Changes no game state.
class Forge : public Component {
  public:
    GameObject* gainStart = nullptr;  // also the gain text's parent
    GameObject* gainEnd = nullptr;
    GameObject* lossStart = nullptr;  // also the loss text's parent
    GameObject* lossEnd = nullptr;
    TemplateRef textPrefab;

    Forge();

    void OnDeposit(int value);
    void OnIngot(int value, bool isBlood);

  private:
    void show(GameObject* start, GameObject* end, int value) const;
};

}  // namespace gf

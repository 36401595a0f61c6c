#pragma once

#include "engine/Component.h"

namespace gf {

class GameObject;

// Base of every dwarf: keeps the dwarf's own transform at hand from the moment it is created.
class DwarfCommon : public Component {
  public:
    void Awake() final { OnCreated(); }

  protected:
    // The creation hook; an override must call this one first so that _t is set.
    virtual void OnCreated();

    GameObject* _t = nullptr;
};

}  // namespace gf

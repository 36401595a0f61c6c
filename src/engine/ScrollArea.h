#pragma once

#include "engine/Component.h"

namespace gf {

class GameObject;

// A list that the player scrolls by dragging inside its touch area (the TouchableItem or BoxCollider
// of its object), or with the mouse wheel over it: `content` moves along y between 0 and the part of it
// that does not fit.
class ScrollArea : public Component {
  public:
    ScrollArea() : Component(Drawn::ScrollArea) {}

    GameObject* content = nullptr;
    float contentHeight = 0;
    float viewHeight = 1;
    float wheelStep = 0.75f;  // how far a wheel notch over the area scrolls it

    float scroll() const { return _scroll; }
    void setScroll(float offset);
    void Update(float dt) override;

  private:
    float _scroll = 0;
    bool _dragging = false;
    float _lastY = 0;
};

}  // namespace gf

#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class Camera;
class GameObject;

// Puts the buy dialog where it leaves the row being filled in sight, so the player sees each new dwarf
// arrive: in the upper or the lower part of the screen, away from the row, and when the row would
// still be covered, moves the view until it is not. Heights are in the interface camera's units.
class BuyDialogPlacement : public Component {
  public:
    Link<GameObject> window{this, "window"};
    Link<Camera> worldCamera{this, "worldCamera"};
    Link<Camera> hudCamera{this, "hudCamera"};
    float freeTop = 5;  // the screen between the interface bars
    float freeBottom = -5;
    float windowHalfHeight = 3;
    float rowHalfHeight = 0.9f;  // a tunnel with its dwarves, around its middle
    float rowMiddle = 0.7f;      // the tunnel's middle above the slot's point, world units

    BuyDialogPlacement();

    void Place(int index, int price, bool last, std::string dwarfName, std::string sprite);

  private:
    float hudY(float worldY) const;
};

}  // namespace gf

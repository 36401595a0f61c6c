#pragma once

#include <vector>

#include "engine/Component.h"

namespace gf {

class GameObject;

// Shows a row's rate read-out once the row has a mine of its own: a column of "0/S" down empty
// tunnels tells a new player nothing. Mines come from purchases and from cards alike, so it looks at
// the saved mine list once a second rather than at any one channel.
class RowReadoutReveal : public Component {
  public:
    std::vector<GameObject*> readouts;  // one per row, top row first

    void Start() override;

  private:
    void Reveal();
};

}  // namespace gf

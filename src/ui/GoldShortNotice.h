#pragma once

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;

// Says "not enough gold" for a moment when the ledger turns a purchase down, so a tap the balance does
// not cover is answered at once.
class GoldShortNotice : public Component {
  public:
    Link<GameObject> notice{this, "notice"};
    float seconds = 1.5f;

    void ShortOfGold(int price);

    GoldShortNotice();
    void Start() override;
    void Update(float dt) override;

  private:
    float _left = 0;
};

}  // namespace gf

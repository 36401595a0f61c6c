#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class TextLabel;

// One line over the game for a moment: the answer to a touch that would otherwise get none, such as a
// purchase the ledger turns down ("NOT ENOUGH GOLD") or a tap on the forge, the train or the coffer.
class ShortNotice : public Component {
  public:
    Link<GameObject> notice{this, "notice"};
    Link<TextLabel> line{this, "line"};
    float seconds = 1.5f;

    // A new line replaces the one on show and starts its moment again.
    void Say(const std::string& text);
    void ShortOfGold(int price);

    ShortNotice();
    void Start() override;
    void Update(float dt) override;

  private:
    float _left = 0;
};

}  // namespace gf

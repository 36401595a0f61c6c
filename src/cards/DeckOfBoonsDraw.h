#pragma once

#include "core/Card.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Routine.h"

namespace gf {

class GameObject;
class SpriteAnimator;
class TextLabel;

// The window that turns every drawn card over: name and text at once, the card animation, and a tap layer
// that closes the window once the card has turned.
class DeckOfBoonsDraw : public Component {
  public:
    Link<GameObject> window{this, "window"};
    Link<GameObject> tapWindow{this, "tapWindow"};  // its tap calls Hide
    Link<TextLabel> labelCardName{this, "labelCardName"};
    Link<TextLabel> labelCardDescription{this, "labelCardDescription"};
    Link<SpriteAnimator> animator{this, "animator"};

    DeckOfBoonsDraw();
    void CardDrawn(const Card& card);
    void Hide();

    void Start() override;

  private:
    Routine Animate();
};

}  // namespace gf

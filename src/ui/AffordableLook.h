#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Math.h"

namespace gf {

class Sprite;
class TextLabel;

// Makes a purchase button look as the balance stands: lit while the gold covers its price, flat and
// pale while it does not. The button still takes taps either way, so a tap it cannot afford is
// answered, by the ledger's refusal.
class AffordableLook : public Component {
  public:
    // The price now; negative when there is nothing to buy.
    std::function<int()> price;
    Link<Sprite> sprite{this, "sprite"};
    std::string litSprite = "buttonOn";
    std::string flatSprite = "buttonOff";
    std::vector<TextLabel*> labels;
    Color litText;
    Color flatText;

    void GoldUpdate(int gold);
    bool affordable() const;

    AffordableLook();
    void OnEnable() override;
    // The price can change under it (a skin picked, a card drawn): the look follows each frame.
    void Update(float dt) override;

  private:
    void apply();

    int _gold = 0;
    bool _shownLit = false;
    bool _shown = false;
};

}  // namespace gf

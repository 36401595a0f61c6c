#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Math.h"

namespace gf {

class DorfMine;
class Sprite;
class TextLabel;

// The buy marker of a mine slot, as the player sees it: the slot's price on it and, once the balance
// covers the price, a lit look and a little hop, so that the next purchase catches the eye.
class BuyMarker : public Component {
  public:
    static constexpr bool presentationOnly = true;
    Link<DorfMine> mine{this, "mine"};
    Link<Sprite> sign{this, "sign"};
    Link<TextLabel> priceLabel{this, "priceLabel"};
    std::string plainSprite = "buyMarker";
    std::string litSprite = "buyMarkerLit";
    float hopHeight = 2.0f / 16;  // world units
    float hopsPerSecond = 1.6f;

    BuyMarker();

    void UpdateGold(int gold);
    bool affordable() const;

    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    int _gold = 0;
    int _shownPrice = -1;
    float _time = 0;
    Vec3 _rest;
};

}  // namespace gf

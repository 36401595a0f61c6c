#include "mining/BuyMarker.h"

#include <cmath>
#include <numbers>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "mining/DorfMine.h"
#include "util/RT.h"

namespace gf {

BuyMarker::BuyMarker() {
    Listen<&BuyMarker::UpdateGold>(GoldManagerChannels::onGoldUpdated);
}

void BuyMarker::Awake() {
    _rest = gameObject().localPosition();
}

// A marker comes back into view when its slot becomes the next one to buy: the balance may have moved
// on while it was hidden.
void BuyMarker::OnEnable() {
    _gold = SD::Load(SD::KEY_GOLD, 0);
    _time = 0;
}

void BuyMarker::UpdateGold(int gold) {
    _gold = gold;
}

bool BuyMarker::affordable() const {
    return _gold >= mine->price;
}

void BuyMarker::Update(float dt) {
    // The roster sets the price as it starts, which may be after this marker started.
    if (mine->price != _shownPrice) {
        _shownPrice = mine->price;
        priceLabel->text = '$' + RT::ShorthandInt(_shownPrice);
    }
    const bool lit = affordable();
    sign->spriteName = lit ? litSprite : plainSprite;
    Vec3 at = _rest;
    if (lit) {
        _time += dt;
        at.y += hopHeight * std::abs(std::sin(std::numbers::pi_v<float> * hopsPerSecond * _time));
    }
    gameObject().setLocalPosition(at);
}

}  // namespace gf

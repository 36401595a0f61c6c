/*
 * Picks an ingot's pictures in Start, so Value and BloodIngot must be set before it runs.
 */
#include "forge/GoldIngot.h"

#include <string>

#include "core/SD.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace gf {

void GoldIngot::Start() {
    // With the default limits, 12 shows the second picture only and 20 shows the third as well.
    sprite2->SetActive(Value >= medium);
    sprite3->SetActive(Value >= large);

    if (SD::Exists(SD::KEY_ABILITY[0]) && PresentationRandom::value() <= invertChance)
        setImage("goldIngotInverted");
    // The blood look wins over the inverted one.
    if (BloodIngot) setImage("goldBloodIngot");
}

void GoldIngot::setImage(const char* spriteName) {
    for (Sprite* sprite : sprites)
        if (sprite) sprite->spriteName = spriteName;
}

}  // namespace gf

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class Sprite;

// An ingot riding the conveyor belt. It only chooses its look, once, from its value, its blood flag and
// the inverted-ingot ability; its worth travels with the belt, not with the object.
class GoldIngot : public Component {
  public:
    Link<GameObject> sprite1{this, "sprite1"};  // the base picture, always shown
    Link<GameObject> sprite2{this, "sprite2"};  // shown from `medium` on
    Link<GameObject> sprite3{this, "sprite3"};  // shown from `large` on
    int medium = 10;
    int large = 20;
    float invertChance = 0.2f;
    std::vector<Sprite*> sprites;  // the pictures whose image the inverted and the blood looks replace

    // Set by the belt right after it makes the ingot.
    int Value = 0;
    bool BloodIngot = false;

    void Start() override;

  private:
    void setImage(const char* spriteName);
};

}  // namespace gf

#pragma once

#include <vector>

#include "engine/Component.h"

namespace gf {

class GameObject;
class Sprite;

// An ingot riding the conveyor belt. It only chooses its look, once, from its value, its blood flag and
// the inverted-ingot ability; its worth travels with the belt, not with the object.
class GoldIngot : public Component {
  public:
    GameObject* sprite1 = nullptr;  // the base picture, always shown
    GameObject* sprite2 = nullptr;  // shown from `medium` on
    GameObject* sprite3 = nullptr;  // shown from `large` on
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

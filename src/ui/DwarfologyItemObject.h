#pragma once

#include <string>

#include "engine/Component.h"

namespace gf {

class GameObject;
class Sprite;
class TextLabel;

// One row of the dwarf book: the dwarf's portrait, name, load and story once its row of mines is
// reached, a locked placeholder until then.
class DwarfologyItemObject : public Component {
  public:
    TextLabel* labelName = nullptr;
    TextLabel* labelCapacity = nullptr;
    TextLabel* labelDescription = nullptr;
    Sprite* dorfSprite = nullptr;
    GameObject* hidden = nullptr;  // the locked look, shown instead of the portrait

    void Set(std::string name, std::string description, std::string sprite, int capacity);
    void Show();
    void Hide();

  private:
    std::string _name;
    std::string _desc;
    int _capacity = 0;
};

}  // namespace gf

#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class Sprite;
class TextLabel;

// One row of the dwarf book: the dwarf's portrait, name, load and story once its row of mines is
// reached, a locked placeholder until then.
class DwarfologyItemObject : public Component {
  public:
    Link<TextLabel> labelName{this, "labelName"};
    Link<TextLabel> labelCapacity{this, "labelCapacity"};
    Link<TextLabel> labelDescription{this, "labelDescription"};
    Link<Sprite> dorfSprite{this, "dorfSprite"};
    Link<GameObject> hidden{this, "hidden"};  // the locked look, shown instead of the portrait

    void Set(std::string name, std::string description, std::string sprite, int capacity);
    void Show();
    void Hide();

  private:
    std::string _name;
    std::string _desc;
    int _capacity = 0;
};

}  // namespace gf

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Template.h"
#include "ui/DwarfologyItem.h"

namespace gf {

class DwarfologyItemObject;
class GameObject;

// The dwarf book: one row per kind of dwarf, made once at start under `content`, each revealed once
// the player owns all the mines of the rows before it. Lives outside `window`, which it hides and shows.
class DwarfologyDialogue : public Component {
  public:
    Link<GameObject> window{this, "window"};
    TemplateRef itemPrefab;  // one row; carries a DwarfologyItemObject
    Link<GameObject> content{this, "content"};
    float itemOffset = 1.0f;  // from one row to the next, in content's local units
    std::vector<DwarfologyItem> items;

    void Show();
    void Hide();

    void Start() override;

  private:
    std::vector<DwarfologyItemObject*> _items;
};

}  // namespace gf

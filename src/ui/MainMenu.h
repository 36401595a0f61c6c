#pragma once

#include "engine/Component.h"

namespace gf {

class GameObject;

// The main menu window and its link to the game's store page. Lives outside `window`, which it hides
// and shows.
class MainMenu : public Component {
  public:
    GameObject* window = nullptr;

    void Show();
    void Hide();
    void Rate();

    void Start() override;
};

}  // namespace gf

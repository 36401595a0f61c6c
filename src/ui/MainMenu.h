#pragma once

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;

// The main menu window and its link to the game's store page. Lives outside `window`, which it hides
// and shows. Where the store page cannot open, `notice` says so on screen for a few seconds.
class MainMenu : public Component {
  public:
    Link<GameObject> window{this, "window"};
    Link<GameObject> notice{this, "notice"};
    float noticeSeconds = 3;

    void Show();
    void Hide();
    void Rate();

    void Start() override;
    void Update(float dt) override;

  private:
    void showNotice(bool shown);

    float _noticeLeft = 0;
};

}  // namespace gf

#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace gf {

class TouchableItem;

// Forwards clicks on the touchable item of its object to the handlers the scene set, in order.
class UIButton : public Component {
  public:
    bool clickable = true;  // read at enable and at every click
    std::vector<std::function<void()>> onClick;

    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

  private:
    TouchableItem* _uiItem = nullptr;
};

}  // namespace gf

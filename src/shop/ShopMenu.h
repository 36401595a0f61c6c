#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class GameObject;
class ShopContent;

enum class ShopTab : std::int32_t { Gold = 0 };

// The shop window and its tab. It also opens by itself, a skin already picked, when the player taps a
// skin not yet owned in the forge master's wardrobe.
class ShopMenu : public Component {
  public:
    Link<GameObject> window{this, "window"};
    Link<GameObject> tabGoldOn{this, "tabGoldOn"};
    Link<GameObject> tabGoldOff{this, "tabGoldOff"};
    Link<GameObject> goldMasks{this, "goldMasks"};
    Link<ShopContent> goldContent{this, "goldContent"};

    ShopMenu();
    void Show();
    void Hide();
    void SelectTab(ShopTab tab);
    void SelectTab_Gold() { SelectTab(ShopTab::Gold); }
    void OpenAndSelect(int index);

    void Start() override;
};

}  // namespace gf

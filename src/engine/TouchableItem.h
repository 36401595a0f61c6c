#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

// Something the player can touch: a button, a buy marker. The touch area is the BoxCollider of its
// object when there is one, else `size` around the object. A click is a touch that goes down and comes
// up on the item without travelling far; the top-most item under the finger takes it.
class TouchableItem : public Component {
  public:
    Vec2 size{1, 1};
    int priority = 0;  // among items of one layer, the higher one takes the touch
    // While a modal item is live, no touch reaches what lies under it, nor anything that reads touches
    // itself (swipes, the camera's drag); only it and the items above it answer.
    bool modal = false;

    void AddClickHandler(const void* key, std::function<void()> handler);
    void RemoveClickHandler(const void* key);
    void Click();
    bool Contains(Vec3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::pair<const void*, std::function<void()>>> _handlers;
};

// Routes the first touch to touchable items; run by the scene at the start of each frame.
class TouchDispatcher {
  public:
    static void dispatch(class Scene& scene);
    static constexpr float clickSlopPixels = 24;
};

}  // namespace gf

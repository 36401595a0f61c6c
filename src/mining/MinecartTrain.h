#pragma once

#include <string>
#include <vector>

#include "core/Channels.h"
#include "engine/Template.h"
#include "kit/SwipeableComponent.h"

namespace gf {

class GameObject;

// The carts that carry the dwarves' nuggets to the forge. Slot 0 is the front cart; each completed cycle
// unloads it into the forge and moves every other slot one place forward. Swipes shorten the cycle.
class MinecartTrain : public SwipeableComponent, public MinecartTrainChannels {
  public:
    static constexpr float cartPitch = 9.0f / 16.0f;  // world units between two slots, downwards

    float speed = 1;        // seconds per cycle at normal speed
    float maxMovement = 0;  // how far the body rises during one cycle
    TemplateRef goldPrefab;
    float validWidth = 80;

    // Adds gold to a slot and shows a pile in its cart. A negative slot does not exist and is refused.
    bool AddGoldAt(int index, int amount);

    void Start() override;
    void Update(float dt) override;

    const std::vector<int>& slots() const { return _occupiedSlots; }
    float cycleTime() const { return _time; }

  protected:
    float swipeDrift() const override;
    float driftLimit() const override { return validWidth; }
    bool swipesForward() const override { return _touchStart.y < _touchEnd.y; }
    const Camera* swipeCamera() const override;
    std::string abilityKey() const override;
    void raiseSwipe() override { onSwipe.Raise(); }

  private:
    GameObject* _t = nullptr;
    float _start = 0;
    float _time = 0;
    std::vector<int> _occupiedSlots;
};

}  // namespace gf

#pragma once

#include <string>
#include <vector>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "kit/SwipeGesture.h"

namespace gf {

class GameObject;

// The carts that carry the dwarves' nuggets to the forge. Slot 0 is the front cart; each completed cycle
// unloads it into the forge and moves every other slot one place forward. Swipes shorten the cycle.
class MinecartTrain : public Component, public MinecartTrainChannels {
  public:
    static constexpr float cartPitch = 9.0f / 16.0f;  // world units between two slots, downwards

    float speed = 1;        // seconds per cycle at normal speed
    float maxMovement = 0;  // how far the body rises during one cycle
    TemplateRef goldPrefab;
    // Upward strokes along the shaft; the ability "ability1" swipes the train now and then.
    SwipeGesture swipe;

    MinecartTrain();

    // Adds gold to a slot and shows a pile in its cart. A negative slot does not exist and is refused.
    bool AddGoldAt(int index, int amount);

    void Start() override;
    void Update(float dt) override;

    const std::vector<int>& slots() const { return _occupiedSlots; }
    float cycleTime() const { return _time; }

  private:
    GameObject* _t = nullptr;
    float _start = 0;
    float _time = 0;
    std::vector<int> _occupiedSlots;
};

}  // namespace gf

#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace gf {

class SpecialText;

// How strong the speed-up in force is, as a percentage: the special and ad boosts plus the bell's tap
// boost, or "--" when none is in force. It keeps its own account, from the boost channels only.
class ModifierDisplay : public Component {
  public:
    void AdWatched(AdID id, float power, int inventory, int seconds);
    void SpecialBoost(float power, int inventory, int seconds);
    void Tapped(float power, int stack, int seconds);
    void UpdateValue();

    ModifierDisplay();
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

  private:
    Routine Boosted(float value, int seconds);

    SpecialText* _text = nullptr;
    float _boost = 0;
    int _inForce = 0;  // boosts whose power is in _boost
    float _tapTime = 0;
    float _tapBoost = 0;
};

}  // namespace gf

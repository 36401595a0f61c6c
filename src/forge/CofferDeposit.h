#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace gf {

class GameObject;

// Shows every ingot the belt delivers as a floating number at the coffer. Changes no game state.
class CofferDeposit : public Component {
  public:
    GameObject* start = nullptr;  // also the text's parent
    GameObject* end = nullptr;
    TemplateRef textPrefab;

    CofferDeposit();

    void OnDeposit(int value);
};

}  // namespace gf

#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Template.h"

namespace gf {

class GameObject;

// Shows every ingot the belt delivers as a floating number at the coffer. Changes no game state.
class CofferDeposit : public Component {
  public:
    Link<GameObject> start{this, "start"};  // also the text's parent
    Link<GameObject> end{this, "end"};
    TemplateRef textPrefab;

    CofferDeposit();

    void OnDeposit(int value);
};

}  // namespace gf

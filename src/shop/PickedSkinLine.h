#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class ForgeMasterSkin;
class TextLabel;

// Under the picked costume's name in the shop: what it is, in one line; nothing while none is picked.
class PickedSkinLine : public Component {
  public:
    std::vector<ForgeMasterSkin*> skins;
    std::vector<std::string> lines;  // one per entry of `skins`
    Link<TextLabel> label{this, "label"};

    // The pick changes through the shop's own calls as well as through the channel, so it is read each
    // frame.
    void Update(float dt) override;
};

}  // namespace gf

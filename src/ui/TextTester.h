#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Link.h"

namespace gf {

class SpecialText;

// Developer aid: shows `test` in a glyph text and again whenever it is edited while the game runs.
class TextTester : public Component {
  public:
    std::string test;
    Link<SpecialText> text{this, "text"};

    void Update(float dt) override;

  private:
    // Absent until the first frame, so even an empty `test` is shown once.
    std::optional<std::string> _last;
};

}  // namespace gf

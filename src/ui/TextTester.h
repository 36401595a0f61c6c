#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace gf {

class SpecialText;

// Developer aid: shows `test` in a glyph text and again whenever it is edited while the game runs.
class TextTester : public Component {
  public:
    std::string test;
    SpecialText* text = nullptr;

    void Update(float dt) override;

  private:
    // Absent until the first frame, so even an empty `test` is shown once.
    std::optional<std::string> _last;
};

}  // namespace gf

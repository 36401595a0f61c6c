#pragma once

#include "engine/Component.h"

namespace gf {

// Developer aid: in the editor, the S key writes a numbered screenshot into the data folder. Numbers
// start at 0 in every run, so an earlier run's files are overwritten.
class AppScreenshotter : public Component {
  public:
    // Frames answer a key only.
    static constexpr bool presentationOnly = true;
    void Update(float dt) override;

  private:
    int _n = 0;
};

}  // namespace gf

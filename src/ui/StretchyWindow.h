#pragma once

#include "engine/Component.h"

namespace gf {

// Marks a window of the scene; it has no data and no behaviour of its own.
class StretchyWindow : public Component {};

}  // namespace gf

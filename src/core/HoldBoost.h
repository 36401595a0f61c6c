#pragma once

#include <functional>

#include "engine/Routine.h"

namespace gf {

// Holds a boost in force: `begin` describes it, then its seconds left count down one at a time, so a
// dwarf arriving during it joins for what is left. However the routine ends, also when its owner is
// switched off, `rest` describes no boost: left as it stood, the boost would never end and every dwarf
// bought later would join it.
Routine holdBoost(int& secondsLeft, std::function<void()> begin, std::function<void()> rest);

}  // namespace gf

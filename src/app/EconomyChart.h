#pragma once

#include "app/EconomyRecord.h"
#include "engine/Image.h"

namespace gf {

// The run as one picture for a designer: gold and income per second on log scales, the forge level,
// and a strip of purchases, all over game time, in the game's palette and pixel font. Paints the art
// first if nothing has (the font comes from it).
Image drawEconomyChart(const EconomyRecord& record);

}  // namespace gf

#pragma once

#include "engine/Image.h"

namespace gf {

// The game's icon for desktops and the window: the first dwarf's portrait with a gold ingot in the
// corner, 32 x 32 art pixels. Needs the art built (buildArt).
Image gameIcon();

}  // namespace gf

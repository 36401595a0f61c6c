#pragma once

namespace gf {

// Paints every sprite of the game into the sprite library. Cheap enough to run at start of the
// windowed game; calling it again once the library holds the art does nothing.
void buildArt();

}  // namespace gf

#pragma once

#include <cstdlib>

namespace gf {

// SDL's drivers that need no display and no sound card. The software renderer keeps the GL driver out:
// it leaks at exit, which the sanitizer build would report as the game's fault.
inline void useOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

}  // namespace gf

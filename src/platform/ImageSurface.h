#pragma once

#include <SDL.h>

#include "engine/Image.h"

namespace gf {

// An SDL surface over the image's own pixels, for SDL calls that only read them (saving, window
// icons). The image must outlive it; free it with SDL_FreeSurface. Null when SDL refuses (logged by the
// caller through SDL_GetError).
inline SDL_Surface* borrowSurface(const Image& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGBA8888);
}

}  // namespace gf

#include "platform/PngFile.h"

#include <SDL_image.h>

#include "platform/ImageSurface.h"

namespace gf {

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    SDL_Surface* surface = borrowSurface(image);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace gf

/*
 * Picks out the video driver by name and opens a blocking SDL error box unless that driver has no
 * screen.
 */
#include "platform/FatalErrorBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace gf {

void showFatalErrorBox(const std::string& message) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver before its video has started, so an early failure goes by the
    // environment variable.
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Goldforge stopped", message.c_str(), nullptr);
}

}  // namespace gf

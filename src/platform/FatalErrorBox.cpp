#include "platform/FatalErrorBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/StopSignals.h"

namespace gf {

void showFatalErrorBox(const std::string& message) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy") return;
    // The box waits for a click in a process of its own, forked from this one, and nothing is left to
    // save: a session that ends the game must not find either process deaf to its stop signal.
    StopSignals::endProcessAtOnce();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Goldforge stopped", message.c_str(), nullptr);
}

}  // namespace gf

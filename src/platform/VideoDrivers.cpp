/*
 * Narrows SDL's video driver hint for one object's lifetime: the constructor notes what was asked
 * and may set a shorter list, and the destructor resets the hint only if that took effect. The
 * object must exist before SDL's video starts, because SDL reads the hint then.
 */
#include "platform/VideoDrivers.h"

#include <SDL.h>

#include <cstdlib>

namespace gf {

namespace {

// Where the Wayland library looks for a compositor: a socket handed down, an absolute socket path, or
// a name inside the runtime folder.
bool waylandReachable() {
    const char* socket = std::getenv("WAYLAND_SOCKET");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (socket && *socket) || (display && display[0] == '/') || (runtime && runtime[0] == '/');
}

}  // namespace

VideoDrivers::VideoDrivers() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied before the hint is changed, so askedFor never sees the narrowed list.
    _asked = asked ? asked : "";
    if (!_asked.empty() || waylandReachable()) return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        if (!others.empty()) others += ',';
        others += name;
    }
    _narrowed = SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str()) == SDL_TRUE;
}

VideoDrivers::~VideoDrivers() {
    if (_narrowed) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool VideoDrivers::askedFor(std::string_view driver) const {
    std::string_view list = _asked;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // Equal sizes are required, so "x1" does not match "x11"; case is ignored.
        if (name.size() == driver.size() &&
            SDL_strncasecmp(std::string(name).c_str(), std::string(driver).c_str(), name.size()) == 0)
            return true;
        // "x11,wayland" leaves "wayland", and then an empty view ends the loop.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return false;
}

}  // namespace gf

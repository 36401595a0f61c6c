#include "platform/X11WindowWatch.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <atomic>

#include "engine/Log.h"

namespace gf {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using Sync = int (*)(Display*, int);

// Xlib keeps one handler per process, so the watch's state is the process's too.
void* xlib = nullptr;
SetErrorHandler setErrorHandler = nullptr;
Sync sync = nullptr;
Display* display = nullptr;
ErrorHandler previous = nullptr;
Window watched = 0;
std::atomic<bool> gone = false;

int onXError(Display* display, XErrorEvent* error) {
    if (watched == 0 || error->resourceid != watched) return previous ? previous(display, error) : 0;
    if (!gone.exchange(true)) Log::info("[SdlFrontEnd] Another program destroyed the window; the game ends");
    return 0;
}

}  // namespace

void X11WindowWatch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (xlib || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The library SDL already uses: the game itself does not link to it, and no other copy is loaded.
    xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib) setErrorHandler = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (xlib) sync = reinterpret_cast<Sync>(dlsym(xlib, "XSync"));
    if (!setErrorHandler) {
        stop();
        return;
    }
    watched = info.info.x11.window;
    display = info.info.x11.display;
    gone = false;
    previous = setErrorHandler(&onXError);
}

void X11WindowWatch::settle() {
    if (sync && display) sync(display, 0);
}

void X11WindowWatch::stop() {
    if (setErrorHandler) setErrorHandler(previous);
    if (xlib) dlclose(xlib);
    xlib = nullptr;
    setErrorHandler = nullptr;
    sync = nullptr;
    display = nullptr;
    previous = nullptr;
    watched = 0;
}

bool X11WindowWatch::windowGone() const {
    return gone;
}

}  // namespace gf

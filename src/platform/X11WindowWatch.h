#pragma once

#include <SDL.h>

namespace gf {

// Under X another program can destroy the game's window (`xdotool windowclose`, a desktop's kill
// button). Every request SDL then makes for it fails, and Xlib's own answer to a failed request is to
// end the process on the spot, before the game can save. While a window is watched, the failures that
// name it are taken here instead and mark the window gone, so the game can end as a close does; any
// other failure goes where it went before.
class X11WindowWatch {
  public:
    X11WindowWatch() = default;
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;
    ~X11WindowWatch() { stop(); }

    // Does nothing for a window of another video driver.
    void watch(SDL_Window* window);
    // Waits for the answers to the requests made so far, so that the failures of the last ones for a
    // gone window (its destruction) reach the watch before SDL shuts video down and puts back the
    // handler it found, which would end the process on them.
    void settle();
    // Call once the video subsystem is shut down: its last requests for a gone window fail too.
    void stop();
    bool windowGone() const;
};

}  // namespace gf

#pragma once

#include <string>
#include <string_view>

namespace gf {

// The video drivers SDL may try while this lives, for opening the window. With none asked for
// (SDL_VIDEODRIVER), Wayland is left out where it cannot connect at all: its library would tell the
// terminal so on its own ("XDG_RUNTIME_DIR is invalid or not set") before SDL went on to the next one.
class VideoDrivers {
  public:
    VideoDrivers();
    ~VideoDrivers();
    VideoDrivers(const VideoDrivers&) = delete;
    VideoDrivers& operator=(const VideoDrivers&) = delete;

    // The player named this driver among the ones to try.
    bool askedFor(std::string_view driver) const;

  private:
    std::string _asked;
    bool _narrowed = false;
};

}  // namespace gf

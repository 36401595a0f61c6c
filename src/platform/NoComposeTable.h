#pragma once

#include <optional>
#include <string>

namespace gf {

// Xlib reads the locale's whole table of compose sequences when SDL opens the display's input method:
// about 14 ms before the first frame. The game takes no typed text, so for this object's life Xlib is
// pointed at an empty table. The player's own setting comes back afterwards, so that programs the game
// starts later (the link opener) compose as usual. Environment changes race with other threads: make
// it before any thread starts.
class NoComposeTable {
  public:
    static constexpr const char* variable = "XCOMPOSEFILE";

    NoComposeTable();
    ~NoComposeTable();
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

  private:
    std::optional<std::string> _previous;
};

}  // namespace gf

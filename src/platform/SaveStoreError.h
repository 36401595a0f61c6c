#pragma once

#include <stdexcept>

namespace gf {

// The save cannot be kept at all (its folder cannot be made or written, or SQLite refuses the settings
// that make a save durable). The game cannot run without a save, so the app stops on it.
class SaveStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace gf

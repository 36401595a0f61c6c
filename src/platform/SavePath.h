#pragma once

#include <filesystem>

namespace gf {

// Where the save lives when no path is given: $XDG_DATA_HOME/goldforge/save.db, or
// $HOME/.local/share/goldforge/save.db when XDG_DATA_HOME is unset or not absolute. Throws SaveStoreError
// when neither variable gives an absolute folder.
std::filesystem::path defaultSavePath();

}  // namespace gf

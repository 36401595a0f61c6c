#pragma once

#include <filesystem>

namespace gf {

// The folder of the files the game ships, such as the card list. An installed game finds them under
// share/goldforge beside its bin folder, wherever the install prefix is, even after the tree was moved;
// a game run from its build folder reads them from the source tree's assets/.
std::filesystem::path dataFolder();

}  // namespace gf

#pragma once

#include <string>

namespace gf {

// A bash completion script for the game, made from the table of options: option names, files after
// an option that takes a path, and the few values an option knows.
std::string bashCompletion();

}  // namespace gf

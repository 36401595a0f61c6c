#pragma once

#include <string>

namespace gf {

// A text file that ships with the game, held whole; the name says where it came from in messages.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace gf

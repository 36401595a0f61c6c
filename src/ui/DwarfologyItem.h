#pragma once

#include <string>

namespace gf {

// One kind of dwarf in the dwarf book: one entry per row of mines.
struct DwarfologyItem {
    std::string Name;
    std::string Sprite;  // the portrait's name in the sprite library
    std::string Description;
};

}  // namespace gf

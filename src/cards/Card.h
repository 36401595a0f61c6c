#pragma once

#include <cstdint>
#include <string>

#include "core/GameTypes.h"

namespace gf {

// One card of the Deck of Boons. Handed by reference on the draw channel; listeners only read it.
struct Card {
    std::int32_t ID = 0;
    std::string Name;
    std::string Description;
    std::int32_t Amount = 0;
    CardType Type = CardType::None;
    std::int32_t Value = 0;
    bool RandomDraw = false;
};

}  // namespace gf

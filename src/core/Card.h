#pragma once

#include <cstdint>
#include <string>

#include "core/GameTypes.h"

namespace gf {

// One card of the Deck of Boons. Handed by reference on the draw channel; listeners only read it. An
// empty text is an absent one: the card file leaves it out.
struct Card {
    std::int32_t ID = 0;
    std::string Name;
    std::string Description;
    std::int32_t Amount = 0;
    CardType Type = CardType::None;
    std::int32_t Value = 0;
    bool RandomDraw = false;

    std::string ToString() const {
        return std::to_string(ID) + " | " + Name + " | " + std::to_string(Amount);
    }

    friend bool operator==(const Card&, const Card&) = default;
};

}  // namespace gf

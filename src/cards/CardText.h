#pragma once

#include <string>
#include <string_view>

#include "core/Card.h"

namespace gf {

// How a card's texts are shown: the "{value}" placeholder filled in, upper case.
class CardText {
  public:
    // For the lists: the value in plain decimal.
    static std::string plain(const Card& card);
    // For the draw window: the value in the short form of every amount on screen.
    static std::string shorthand(const Card& card);
    static std::string withValue(std::string description, const std::string& value);
    // Names match whatever their letter case.
    static bool sameName(std::string_view a, std::string_view b);
};

}  // namespace gf

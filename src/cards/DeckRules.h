#pragma once

#include <string>
#include <vector>

#include "core/Card.h"

namespace gf {

// What a card list must hold for the deck to stay sound: every paid draw yields a card, the price turns to
// -1 exactly when the last copy is gone, and no card grants more than the scene has room for.
struct DeckRules {
    int forgeLevels = 0;        // levels the cards may add together: the master's top level less the first
    int mineSlots = 0;          // the scene's mines, the first of which every game owns
    int abilities = 6;          // ability numbers 0 to this less one
    int descriptionLength = 0;  // characters a description may show with its value written out

    // One line per breach, naming the card.
    std::vector<std::string> check(const std::vector<Card>& cards) const;
};

}  // namespace gf

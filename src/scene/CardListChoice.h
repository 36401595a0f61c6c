#pragma once

#include <optional>

#include "engine/TextAsset.h"

namespace gf {

// The card list the scene of the calling thread's world deals: the one built into the game, unless a
// designer chose a file (--cards).
void chooseCardList(std::optional<TextAsset> list);
TextAsset chosenCardList();

}  // namespace gf

#pragma once

#include "engine/TextAsset.h"

namespace gf {

// assets/cards.xml as it was when the game was built: built in, so the game plays it from any folder and
// from any install prefix.
TextAsset shippedCardList();

}  // namespace gf

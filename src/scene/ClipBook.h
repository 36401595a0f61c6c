#pragma once

#include <memory>

#include "engine/SpriteAnimator.h"

namespace gf {

// The animation clips of the scene: frame sprite names, rates and frame events. They are game data, not
// art: the forge master's hammer sounds hang on these frame events even when nothing is drawn.
namespace ClipBook {

// Frame of the working clips on which the hammer meets the anvil.
inline constexpr int hammerStrikeFrame = 3;
// The master's working clip rate at speed factor 1.
inline constexpr float forgeMasterFps = 8.0f;

std::shared_ptr<const ClipLibrary> forgeMaster();
std::shared_ptr<const ClipLibrary> forge();
std::shared_ptr<const ClipLibrary> belt();
std::shared_ptr<const ClipLibrary> glyphs();
// "CardTurn": a drawn card turns over from its back to its face, once.
std::shared_ptr<const ClipLibrary> card();
std::shared_ptr<const ClipLibrary> dwarf(int kind);
// The sparks where a new dwarf arrives: one clip, "Burst", played once over this long.
inline constexpr float hireBurstSeconds = 0.4f;
std::shared_ptr<const ClipLibrary> hireBurst();

}  // namespace ClipBook

}  // namespace gf

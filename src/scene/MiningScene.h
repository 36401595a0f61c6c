#pragma once

#include <functional>

#include "scene/MiningControls.h"

namespace gf {

class Scene;

// Builds the one scene of the game, "Mining": every object, every scene value and link. Returns the
// controls a player touches.
MiningControls buildMiningScene(Scene& scene);
// Registers it with the scene manager under its name; every build, also after a reset, hands its
// controls to `built`.
void registerMiningScene(std::function<void(const MiningControls&)> built = {});

inline constexpr const char* miningSceneName = "Mining";

}  // namespace gf

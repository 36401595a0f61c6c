#pragma once

namespace gf {

class Scene;

// Builds the one scene of the game, "Mining": every object, every scene value and link.
void buildMiningScene(Scene& scene);
// Registers it with the scene manager under its name.
void registerMiningScene();

inline constexpr const char* miningSceneName = "Mining";

}  // namespace gf

#pragma once

#include "core/ClearSaveDataButton.h"
#include "engine/Scene.h"
#include "scene/SceneParts.h"

namespace gf {

// The main menu and the windows it opens, as the scene builds them, on managers and a HUD of their own.
inline MenuControls menuRig(Scene& scene) {
    Scene::Batch batch(scene);
    GameObject& managers = scene.CreateObject("Managers");
    auto& reset = scene.CreateObject("Reset", &managers).AddComponent<ClearSaveDataButton>();
    return buildMainMenu(scene, managers, reset, scene.CreateObject("HUD"));
}

}  // namespace gf

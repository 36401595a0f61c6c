#pragma once

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "forge/ConveyorBelt.h"
#include "forge/GoldIngot.h"

namespace gf {

// An ingot with the three bars it shows as its value grows.
inline TemplateRef barredIngot() {
    return Template::make("Ingot", [](GameObject& root) {
        auto& ingot = root.AddComponent<GoldIngot>();
        ingot.sprite1 = &root.scene().CreateObject("Bar", &root);
        ingot.sprite2 = &root.scene().CreateObject("Bar 2", &root);
        ingot.sprite3 = &root.scene().CreateObject("Bar 3", &root);
    });
}

// A belt on `object` with everything it links to: the camera it is seen through, the two points its
// ingots ride between and the ingot they ride as.
inline ConveyorBelt& linkedBelt(Scene& scene, GameObject& object, Camera& camera) {
    auto& belt = object.AddComponent<ConveyorBelt>();
    belt.camera = &camera;
    belt.spawnPoint = &scene.CreateObject("Spawn");
    belt.despawnPoint = &scene.CreateObject("Despawn");
    belt.ingotPrefab = barredIngot();
    return belt;
}

// A belt that stands still at factor 1, for a forge master that only reads it.
inline ConveyorBelt& idleBelt(Scene& scene) {
    auto& belt = scene.CreateObject("Idle Belt").AddComponent<ConveyorBelt>();
    belt.setEnabled(false);
    belt.Boost = 1;
    return belt;
}

}  // namespace gf

/*
 * Hangs the sky, the surface, a strip of rock for each mine row and a closing bottom strip under
 * one parent, all on the backdrop layer.
 */
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

void buildBackdrop(Scene& scene) {
    using namespace SceneLayout;
    GameObject& backdrop = scene.CreateObject("Backdrop");
    addSprite(scene, "Sky", &backdrop, {worldLeft, ground, 0}, "sky", Layer::backdrop);
    addSprite(scene, "Surface", &backdrop, {worldLeft, ground, 0}, "surface", Layer::backdrop);
    for (int row = 0; row < rows; ++row)
        addSprite(scene, "Rock " + std::to_string(row), &backdrop, {worldLeft, rowTop(row), 0}, "rockRow",
                  Layer::backdrop);
    // The loop stops at rows - 1, so rowTop(rows) is the edge just below the last row.
    addSprite(scene, "Rock Bottom", &backdrop, {worldLeft, rowTop(rows), 0}, "rockBottom", Layer::backdrop);
}

}  // namespace gf

#include "engine/BoxCollider.h"
#include "forge/CartGold.h"
#include "mining/MinecartTrain.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"

namespace gf {

namespace {
TemplateRef goldPileTemplate() {
    return Template::make("GoldPile", [](GameObject& root) {
        // The pile sits a little below its slot's point, inside the cart rather than on its rim.
        addSprite(root.scene(), "Heap", &root, {0, -2.0f / 16, 0}, "goldPile", Layer::gold);
        root.AddComponent<CartGold>();
    });
}
}  // namespace

MinecartTrain& buildTrain(Scene& scene) {
    using namespace SceneLayout;
    GameObject& object = scene.CreateObject("Minecart Train");
    object.setLocalPosition({shaftX, trainTop, 0});
    // The touch area runs the length of the shaft, so a stroke anywhere along the train counts.
    auto& bounds = object.AddComponent<BoxCollider>();
    float length = carts * cartPitch;
    bounds.center = {0, -length * 0.5f + 0.5f, 0};
    bounds.size = {1.5f, length + 1.0f, 0};
    auto& train = object.AddComponent<MinecartTrain>();
    train.speed = 1.0f;
    train.maxMovement = cartPitch;
    train.goldPrefab = goldPileTemplate();
    addSprite(scene, "Head", &object, {0, 0, 0}, "trainHead", Layer::carts);
    for (int k = 0; k < carts; ++k)
        addSprite(scene, "Cart " + std::to_string(k), &object, {0, -k * cartPitch, 0}, "cart", Layer::carts);
    return train;
}

}  // namespace gf

/*
 * Assembles the shared pieces of a window: a root with its panel sprite and touch area, a button
 * carrying a centred text label, and a close button. closeButton takes a window object, such as
 * that root, and puts the WindowClose component on it, not on the button. Each function returns
 * the object it made, so callers can go on adding to it.
 */
#include "engine/TouchableItem.h"
#include "scene/SceneParts.h"
#include "ui/StretchyWindow.h"
#include "ui/WindowClose.h"

namespace gf {

GameObject& labelledButton(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                           const std::string& sprite, Vec2 size, const std::string& text,
                           std::function<void()> onClick) {
    GameObject& object = uiButton(scene, name, parent, at, sprite, size, std::move(onClick));
    addLabel(scene, "Label", &object, {0, -0.2f, 0}, Palette::whiteText, static_cast<int>(text.size()),
             TextAnchor::Center, Ui::windowContent + 1)
        .text = text;
    return object;
}

GameObject& closeButton(Scene& scene, GameObject& window, Vec3 at, std::function<void()> onClose, int order,
                        int priority) {
    auto& escape = window.AddComponent<WindowClose>();
    // The callback is copied here because the last statement moves it into the button; both then
    // run the same action.
    escape.close = onClose;
    escape.order = order;
    return uiButton(scene, "Close", window, at, "buttonClose", {0.9f, 0.9f}, std::move(onClose), order,
                    priority);
}

GameObject& windowRoot(Scene& scene, const std::string& name, const std::string& panel, int order,
                       int priority) {
    GameObject& root = scene.CreateObject(name);
    root.setLayer(1);
    auto& window = root.AddComponent<StretchyWindow>();
    auto& swallow = root.AddComponent<TouchableItem>();
    swallow.size = {20, 20};
    swallow.priority = priority;
    window.panel = uiSprite(scene, "Panel", root, {0, 0, 0}, panel, order).GetComponent<Sprite>();
    return root;
}

}  // namespace gf

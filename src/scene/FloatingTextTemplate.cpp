/*
 * Makes the template for floating captions: a golden label with room for the longest text
 * FloatingText can show, and the speed it moves at.
 */
#include "engine/Sprite.h"
#include "kit/FloatingText.h"
#include "scene/SceneParts.h"

namespace gf {

TemplateRef makeFloatingTextTemplate() {
    return Template::make("FloatingText", [](GameObject& root) {
        auto& label = root.AddComponent<TextLabel>();
        label.color = {1.0f, 0.86f, 0.35f, 1};
        label.maxChars = FloatingText::longestText();
        label.sortingOrder = Layer::texts;
        root.AddComponent<FloatingText>().speed = 1.2f;
    });
}

}  // namespace gf

#include "ui/KeyboardControls.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "kit/UIButton.h"
#include "ui/WindowClose.h"

namespace gf {

namespace {
void press(UIButton* button) {
    if (button && button->isActiveAndEnabled()) button->OnClick();
}
}  // namespace

// Windows are roots of the scene; ties go to the one made later, which is drawn over the other.
WindowClose* KeyboardControls::topWindow() const {
    WindowClose* top = nullptr;
    for (GameObject* root : scene().roots()) {
        if (!root->activeSelf()) continue;
        auto* window = root->GetComponent<WindowClose>();
        if (window && (!top || window->order >= top->order)) top = window;
    }
    return top;
}

void KeyboardControls::Update(float) {
    if (Input::GetKeyDown(Key::M) && toggleSound) toggleSound();
    const bool escape = Input::GetKeyDown(Key::Escape);
    const bool bellKey = Input::GetKeyDown(Key::Space), specialKey = Input::GetKeyDown(Key::B);
    if (!escape && !bellKey && !specialKey) return;
    WindowClose* top = topWindow();
    if (escape) {
        if (top && top->close)
            top->close();
        else if (!top && openMenu)
            openMenu();
        return;
    }
    // An open window covers the board, for keys as for touches.
    if (top) return;
    if (bellKey) press(bell);
    if (specialKey) press(special);
}

}  // namespace gf

#include "kit/UIButton.h"

#include "engine/GameObject.h"
#include "engine/TouchableItem.h"

namespace gf {

void UIButton::OnEnable() {
    if (!_uiItem) _uiItem = gameObject().GetComponent<TouchableItem>();
    if (clickable && _uiItem) _uiItem->AddClickHandler(this, [this] { OnClick(); });
}

// Removed whatever `clickable` says now: a button made unclickable while enabled would otherwise stay
// registered and, enabled again, answer each click twice.
void UIButton::OnDisable() {
    if (_uiItem) _uiItem->RemoveClickHandler(this);
}

void UIButton::OnClick() {
    if (!clickable) return;
    // A handler may change the list, for instance by rewiring this very button.
    const auto handlers = onClick;
    for (const auto& handler : handlers)
        if (handler) handler();
}

}  // namespace gf

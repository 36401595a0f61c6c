/*
 * Turns wheel and touch input into a scroll offset, which setScroll limits and writes to the
 * content's y. Pointer positions are converted to world units through the layer's camera, and
 * without one no input is handled.
 */
#include "engine/ScrollArea.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace gf {

void ScrollArea::setScroll(float offset) {
    // Content 10 high in a view of 4 scrolls from 0 to 6; content of 3 gives an upper limit of 0
    // and stays put.
    _scroll = std::clamp(offset, 0.0f, std::max(0.0f, contentHeight - viewHeight));
    if (content) {
        Vec3 p = content->localPosition();
        p.y = _scroll;
        content->setLocalPosition(p);
    }
}

void ScrollArea::Update(float) {
    Camera* camera = Camera::forLayer(gameObject().layer());
    if (!camera) return;
    if (Input::wheelDelta() != 0) {
        const Vec2 at = Input::wheelAt();
        auto* box = gameObject().GetComponent<BoxCollider>();
        // Turned away from the player, the wheel brings the top of the list back into view.
        if (box && box->Contains(camera->ScreenToWorldPoint({at.x, at.y, 0})))
            setScroll(_scroll - Input::wheelDelta() * wheelStep);
    }
    if (Input::touchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    if (touch.phase == TouchPhase::Began) {
        auto* box = gameObject().GetComponent<BoxCollider>();
        // Only the start of a touch is tested, so a drag continues after the finger leaves the
        // box.
        _dragging = box && box->Contains(world);
        _lastY = world.y;
    } else if (_dragging && touch.phase == TouchPhase::Moved) {
        setScroll(_scroll + (world.y - _lastY));
        // Follows the finger even when the scroll is at its limit, so reversing direction moves
        // the list at once.
        _lastY = world.y;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        _dragging = false;
    }
}

}  // namespace gf

/*
 * Turns the frame's touch into at most one click. Enabled items list themselves in their world; a
 * touch going down records the top-most item's object and the place, and lifting it clicks only if
 * that object is on top again within the slop. While a modal item is listed, the touch is consumed
 * after routing.
 */
#include "engine/TouchableItem.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace gf {

void TouchableItem::AddClickHandler(const void* key, std::function<void()> handler) {
    _handlers.emplace_back(key, std::move(handler));
}

// Searches from the back, so with several handlers under one key each call drops the one added
// last.
void TouchableItem::RemoveClickHandler(const void* key) {
    auto last =
        std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const auto& h) { return h.first == key; });
    // A reverse iterator's base lies one past its element: for the element at index 2 base() is 3,
    // so the step by next gives 2.
    if (last != _handlers.rend()) _handlers.erase(std::next(last).base());
}

void TouchableItem::Click() {
    // A handler may add or remove handlers, or hide this very item.
    auto snapshot = _handlers;
    for (auto& [key, handler] : snapshot) handler();
}

bool TouchableItem::Contains(Vec3 worldPoint) const {
    if (auto* box = gameObject().GetComponent<BoxCollider>()) return box->Contains(worldPoint);
    Vec3 c = gameObject().position();
    return std::fabs(worldPoint.x - c.x) <= size.x * 0.5f && std::fabs(worldPoint.y - c.y) <= size.y * 0.5f;
}

void TouchableItem::OnEnable() {
    world().touchables.push_back(this);
}
void TouchableItem::OnDisable() {
    std::erase(world().touchables, this);
}

namespace {
TouchableItem* itemUnder(const World& world, Vec2 screen) {
    TouchableItem* best = nullptr;
    for (TouchableItem* item : world.touchables) {
        Camera* camera = Camera::forLayer(item->gameObject().layer());
        if (!camera || !item->Contains(camera->ScreenToWorldPoint({screen.x, screen.y, 0}))) continue;
        auto rank = [](TouchableItem* i) { return std::make_pair(i->gameObject().layer(), i->priority); };
        // Layer compares before priority, so (2, 0) beats (1, 9); on a tie the item enabled later
        // wins.
        if (!best || rank(item) >= rank(best)) best = item;
    }
    return best;
}

void route(World& world, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        TouchableItem* item = itemUnder(world, touch.position);
        world.pressedItem = ObjectHandle(item ? &item->gameObject() : nullptr);
        world.pressedAt = touch.position;
        return;
    }
    if (touch.phase == TouchPhase::Canceled) world.pressedItem = {};
    if (touch.phase != TouchPhase::Ended) return;
    GameObject* pressed = world.pressedItem.get();
    // Forgotten before the click runs, so one press gives one click at most.
    world.pressedItem = {};
    if (!pressed || (touch.position - world.pressedAt).length() > TouchDispatcher::clickSlopPixels) return;
    TouchableItem* item = itemUnder(world, touch.position);
    if (item && &item->gameObject() == pressed) item->Click();
}
}  // namespace

void TouchDispatcher::dispatch(Scene& scene) {
    World& world = scene.world();
    if (!world.input.touch) return;
    // Asked before routing, because the click may close the modal item and its touch must still be
    // consumed.
    const bool modal = std::any_of(world.touchables.begin(), world.touchables.end(),
                                   [](const TouchableItem* item) { return item->modal; });
    route(world, *world.input.touch);
    if (modal) Input::consumeTouch();
}

}  // namespace gf

/*
 * Turns finished touch strokes and a random delay into seconds on one swipe timer, which
 * speedFactor reads. stepSwipes records where and when the first touch began and ended, and
 * DetectSwipe judges the stroke as soon as it ends. Manual and automatic swipes both go through
 * Swipe, which limits the timer and then has the owner raise its event. startSwipes must run
 * before the first step.
 */
#include "kit/SwipeableComponent.h"

#include <algorithm>

#include "core/SD.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

namespace gf {

void SwipeableComponent::DetectSwipe() {
    if ((_touchEnd - _touchStart).length() < minSwipeDistance) return;
    double milliseconds =
        static_cast<double>(_endDate - _startDate) / static_cast<double>(WallClock::ticksPerMillisecond);
    if (milliseconds > maxSwipeTime) return;
    if (swipeDrift() > driftLimit()) return;
    if (!swipesForward()) return;
    if (!insideBounds(_touchStart)) return;
    if (!insideBounds(_touchEnd)) return;
    Swipe(swipeLength);
}

void SwipeableComponent::Swipe(float power) {
    // The cap belongs to this very swipe: a manual swipe cuts back a longer automatic boost.
    float cap = static_cast<float>(maxSwipes) * power;
    // With swipeLength 1 and maxSwipes 3, an automatic swipe adds 3 under a cap of 9, so a timer
    // at 2 goes to 5; a manual swipe then reaches 6 and is cut to 3.
    float next = _swipeTime + power;
    if (next < 0)
        next = 0;
    else if (next > cap)
        next = cap;
    _swipeTime = next;
    raiseSwipe();
}

void SwipeableComponent::RandomSwipe() {
    if (SD::Exists(abilityKey())) Swipe(swipeLength * static_cast<float>(maxSwipes));
    _randomSwipeTime = 0;
    _randomSwipe = Random::Range(minRandomSwipe, maxRandomSwipe);
}

void SwipeableComponent::startSwipes() {
    _bounds = gameObject().GetComponent<BoxCollider>();
    // Left at 0, the delay would make the very first step an automatic-swipe opportunity.
    _randomSwipe = Random::Range(minRandomSwipe, maxRandomSwipe);
}

void SwipeableComponent::stepSwipes(float dt) {
    if (Input::touchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            _startDate = WallClock::nowTicks();
            _touchStart = touch.position;
        } else if (touch.phase == TouchPhase::Ended) {
            _endDate = WallClock::nowTicks();
            _touchEnd = touch.position;
            DetectSwipe();
        }
    }

    _randomSwipeTime += dt;
    if (_randomSwipeTime >= _randomSwipe) RandomSwipe();

    // Comes after the swipes, so a frame that adds seconds also spends its own dt.
    if (_swipeTime > 0) _swipeTime = std::max(0.0f, _swipeTime - dt);
}

bool SwipeableComponent::insideBounds(Vec2 screenPoint) const {
    // Without a touch area or a camera there is nothing the stroke could be on.
    const Camera* camera = swipeCamera();
    if (!_bounds || !camera) return false;
    return _bounds->Contains(camera->ScreenToWorldPoint(Vec3{screenPoint.x, screenPoint.y, 0}));
}

}  // namespace gf

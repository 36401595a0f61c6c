/*
 * Recognises a quick, straight stroke in one direction and turns it into boost time that runs down
 * frame by frame. Each step notes where and when the first touch began, judges the stroke when it
 * ends, and then lets a random timer trigger an automatic swipe. Both routes meet in Swipe, which
 * adds the time, caps it and calls the callback. The start method must run before stepping, as it
 * supplies the touch area and the first random delay.
 */
#include "kit/SwipeGesture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

namespace gf {

SwipeGesture::SwipeGesture(SwipeDirection direction, std::function<bool()> ownsAutoSwipe,
                           std::function<void()> swiped)
    : _direction(direction), _ownsAutoSwipe(std::move(ownsAutoSwipe)), _swiped(std::move(swiped)) {}

void SwipeGesture::start(const BoxCollider* bounds) {
    _bounds = bounds;
    _randomSwipe = Random::Range(minRandomSwipe, maxRandomSwipe);
}

void SwipeGesture::step(float dt, const Camera* camera) {
    if (Input::touchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            _startDate = WallClock::nowTicks();
            _touchStart = touch.position;
        } else if (touch.phase == TouchPhase::Ended) {
            _endDate = WallClock::nowTicks();
            _touchEnd = touch.position;
            detectSwipe(camera);
        }
    }

    _randomSwipeTime += dt;
    if (_randomSwipeTime >= _randomSwipe) RandomSwipe();

    // This runs after the swipes above, so time added in this frame already loses this frame's dt.
    if (_swipeTime > 0) _swipeTime = std::max(0.0f, _swipeTime - dt);
}

void SwipeGesture::detectSwipe(const Camera* camera) {
    if ((_touchEnd - _touchStart).length() < minSwipeDistance) return;
    double milliseconds =
        static_cast<double>(_endDate - _startDate) / static_cast<double>(WallClock::ticksPerMillisecond);
    if (milliseconds > maxSwipeTime) return;
    const bool up = _direction == SwipeDirection::Up;
    // Drift is the movement across the wanted direction: an upward stroke from x 100 to x 110
    // drifts 10.
    const float drift = up ? std::fabs(_touchEnd.x - _touchStart.x) : std::fabs(_touchEnd.y - _touchStart.y);
    if (drift > maxDrift) return;
    // Strictly forward: a stroke with no movement along the direction does not count.
    const bool forward = up ? _touchStart.y < _touchEnd.y : _touchStart.x < _touchEnd.x;
    if (!forward) return;
    if (!insideBounds(_touchStart, camera)) return;
    if (!insideBounds(_touchEnd, camera)) return;
    Swipe(swipeLength);
}

void SwipeGesture::Swipe(float power) {
    // The cap belongs to this very swipe: a manual swipe cuts back a longer automatic boost.
    float cap = static_cast<float>(maxSwipes) * power;
    // If swipeLength were 2 and maxSwipes 3, a manual swipe would cap at 6, while an automatic one
    // adds 6 and caps at 18.
    float next = _swipeTime + power;
    if (next < 0)
        next = 0;
    else if (next > cap)
        next = cap;
    _swipeTime = next;
    _swiped();
}

void SwipeGesture::RandomSwipe() {
    if (_ownsAutoSwipe()) Swipe(swipeLength * static_cast<float>(maxSwipes));
    // The timer restarts even when the ability is not owned, so ownership is asked again after
    // each delay.
    _randomSwipeTime = 0;
    _randomSwipe = Random::Range(minRandomSwipe, maxRandomSwipe);
}

bool SwipeGesture::insideBounds(Vec2 screenPoint, const Camera* camera) const {
    // Without a touch area or a camera there is nothing the stroke could be on.
    if (!_bounds || !camera) return false;
    return _bounds->Contains(camera->ScreenToWorldPoint(Vec3{screenPoint.x, screenPoint.y, 0}));
}

}  // namespace gf

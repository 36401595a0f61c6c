#pragma once

#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace gf {

class BoxCollider;
class Camera;

// Which way a stroke must go to count; it may drift only a little across that way.
enum class SwipeDirection { Up, Right };

// The swipe boost the minecart train and the conveyor belt each hold: a quick stroke along the owner adds
// seconds to the swipe timer, and while the timer runs the owner goes faster by a factor that falls back
// to 1 as the timer runs out. An owned ability makes the owner swipe itself now and then. The owner steps
// it at the top of its own Update, so its frame order is the owner's.
class SwipeGesture {
  public:
    float minSwipeDistance = 400;  // screen pixels, touch-down to touch-up
    float maxSwipeTime = 500;      // milliseconds, touch-down to touch-up
    float maxDrift = 80;           // largest movement across the direction, screen pixels
    float swipeBoost = 5;          // speed gained per swipeLength seconds on the timer
    float swipeLength = 1;         // seconds one manual swipe adds
    int maxSwipes = 3;             // the timer's cap, in swipes of the power being added
    float minRandomSwipe = 5;      // seconds between two automatic-swipe opportunities, at least
    float maxRandomSwipe = 20;     // ... and at most

    // ownsAutoSwipe is asked at each automatic-swipe opportunity; swiped hears every swipe.
    SwipeGesture(SwipeDirection direction, std::function<bool()> ownsAutoSwipe, std::function<void()> swiped);

    // The owner's touch area; without one no stroke is on the owner.
    void start(const BoxCollider* bounds);
    // Touch tracking against the camera the owner is seen through, automatic swipe, countdown.
    void step(float dt, const Camera* camera);

    void Swipe(float power);
    // The automatic-swipe opportunity: swipes only while the ability is owned, always redraws the delay.
    void RandomSwipe();

    float speedFactor() const { return 1 + _swipeTime / swipeLength * swipeBoost; }
    float swipeTime() const { return _swipeTime; }
    float randomSwipeDelay() const { return _randomSwipe; }

  private:
    // Judges the last stroke; a stroke that passes every test swipes with swipeLength.
    void detectSwipe(const Camera* camera);
    bool insideBounds(Vec2 screenPoint, const Camera* camera) const;

    SwipeDirection _direction;
    std::function<bool()> _ownsAutoSwipe;
    std::function<void()> _swiped;
    const BoxCollider* _bounds = nullptr;
    Vec2 _touchStart;
    Vec2 _touchEnd;
    std::int64_t _startDate = 0;  // wall-clock ticks
    std::int64_t _endDate = 0;
    float _swipeTime = 0;
    float _randomSwipeTime = 0;
    float _randomSwipe = 0;
};

}  // namespace gf

#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace gf {

class BoxCollider;
class Camera;

// The swipe boost shared by the minecart train and the conveyor belt: a quick stroke along the owner
// adds seconds to its swipe timer, and while the timer runs the owner goes faster by a factor that falls
// back to 1 as the timer runs out. An owned ability makes the owner swipe itself now and then. The
// owner says what separates the twins: the stroke's direction and drift, the camera, the ability key,
// and the raise of its own swipe channel.
class SwipeableComponent : public Component {
  public:
    float minSwipeDistance = 400;  // screen pixels, touch-down to touch-up
    float maxSwipeTime = 500;      // milliseconds, touch-down to touch-up
    float swipeBoost = 5;          // speed gained per swipeLength seconds on the timer
    float swipeLength = 1;         // seconds one manual swipe adds
    int maxSwipes = 3;             // the timer's cap, in swipes of the power being added
    float minRandomSwipe = 5;      // seconds between two automatic-swipe opportunities, at least
    float maxRandomSwipe = 20;     // ... and at most

    // Judges the last stroke; a stroke that passes every test swipes with swipeLength.
    void DetectSwipe();
    void Swipe(float power);
    // The automatic-swipe opportunity: swipes only while the ability is owned, always redraws the delay.
    void RandomSwipe();

    float speedFactor() const { return 1 + _swipeTime / swipeLength * swipeBoost; }
    float swipeTime() const { return _swipeTime; }
    float randomSwipeDelay() const { return _randomSwipe; }

  protected:
    // Called by the owner in Start.
    void startSwipes();
    // Called by the owner at the top of its Update: touch tracking, automatic swipe, countdown.
    void stepSwipes(float dt);

    // Sideways movement of the stroke from _touchStart to _touchEnd, and the most that is allowed.
    virtual float swipeDrift() const = 0;
    virtual float driftLimit() const = 0;
    // Whether the stroke goes the owner's way; no movement along the axis does not.
    virtual bool swipesForward() const = 0;
    virtual const Camera* swipeCamera() const = 0;
    virtual std::string abilityKey() const = 0;
    virtual void raiseSwipe() = 0;

    Vec2 _touchStart;
    Vec2 _touchEnd;
    std::int64_t _startDate = 0;  // wall-clock ticks
    std::int64_t _endDate = 0;
    BoxCollider* _bounds = nullptr;
    float _swipeTime = 0;
    float _randomSwipeTime = 0;
    float _randomSwipe = 0;

  private:
    bool insideBounds(Vec2 screenPoint) const;
};

}  // namespace gf

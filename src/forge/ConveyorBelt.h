#pragma once

#include <string>
#include <vector>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Link.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "kit/SwipeGesture.h"
#include "util/StepCount.h"

namespace gf {

class Camera;
class GameObject;
class SpriteAnimator;

// Carries the forge master's ingots from the forge to the coffer, where each one becomes spendable gold.
// The total riding is saved at every change, so a restart sends it again as one ingot. Rightward swipes
// along the belt raise its speed factor, which drives the ingots, the belt's animation and the forge
// master.
class ConveyorBelt : public Component, public ConveyorBeltChannels {
  public:
    float speed = 5;  // seconds from spawn point to despawn point at factor 1
    float defaultFPS = 7;
    Link<GameObject> spawnPoint{this, "spawnPoint"};
    Link<GameObject> despawnPoint{this, "despawnPoint"};
    TemplateRef ingotPrefab;
    Link<Camera> camera{this, "camera"};

    // The speed factor. It stays 0 until the belt's first frame, and whoever reads it earlier sees 0.
    float Boost = 0;

    // Rightward strokes along the belt; the ability "ability2" swipes it now and then.
    SwipeGesture swipe;

    ConveyorBelt();
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

    void OnIngot(int value, bool isBlood);
    void Save();

  private:
    // One ingot on its way: how far along (seconds at factor 1), its worth, and the object that shows
    // it when someone watches. Unseen, every ride takes the same step at the end of each frame, so a
    // ride counts ahead, with the very sums the frames do, at which end of frame it arrives and with
    // what, and is left alone until then.
    struct Ride {
        float t = 0;
        int value = 0;
        ObjectHandle ingot;
        long steppedTo = 0;  // the end of frame t is up to
        long arrival = 0;    // the end of frame the plan runs to; 0 without a plan
        float arrivalT = 0;  // t at the start of that end of frame
    };

    void SendIngot(int value, bool isBlood);
    // Every ride is carried by this one routine, in the order they set out, at the end of each frame:
    // a routine per ingot cost a resumption each frame for what is one addition.
    Routine Carry();
    void StepRides(float step);
    // One frame's step of a ride; false, without a step, once it is at the end.
    bool Advance(Ride& ride, float step);
    void Deliver(const Ride& ride);
    void Plan(Ride& ride);
    // Takes the planned steps a ride owes up to that end of frame and drops its plan.
    void CatchUp(Ride& ride, long frameEnd) const;
    void CutShort();

    std::vector<Ride> _rides;
    bool _carrying = false;
    bool _presenting = true;  // from its world, once
    bool _planning = false;   // every ride has a plan made with the step and speed below
    float _plannedStep = 0;
    float _plannedSpeed = 0;
    long _frameEnds = 0;  // ends of frames the rides were carried through
    long _nextLook = 0;   // the first end of frame at which a plan runs out
    StepCount _trip;
    int _inTransit = 0;
    int _stranded = 0;  // gold of rides cut short, counted in _inTransit, waiting to ride again
    SpriteAnimator* _animator = nullptr;
};

}  // namespace gf

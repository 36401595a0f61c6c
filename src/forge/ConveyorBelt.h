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
    // it when someone watches.
    struct Ride {
        float t = 0;
        int value = 0;
        ObjectHandle ingot;
    };

    void SendIngot(int value, bool isBlood);
    // Every ride is stepped by this one routine, in the order they set out, at the end of each frame:
    // a routine per ingot cost a resumption each frame for what is one addition.
    Routine Carry();
    void StepRides();
    // One frame's step of a ride; false, without a step, once it is at the end.
    bool Advance(Ride& ride, float step);
    void Deliver(const Ride& ride);
    void CutShort();

    std::vector<Ride> _rides;
    bool _carrying = false;
    int _inTransit = 0;
    int _stranded = 0;  // gold of rides cut short, counted in _inTransit, waiting to ride again
    SpriteAnimator* _animator = nullptr;
};

}  // namespace gf

#pragma once

#include <cstdint>

#include "core/Channels.h"
#include "engine/Link.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "mining/DwarfCommon.h"
#include "util/StepCount.h"

namespace gf {

class GameObject;
class MinecartTrain;
class Sprite;
class SpriteAnimator;

enum class DwarfState : std::uint8_t { Idle = 0, Moving = 1, Mining = 2 };

// A dwarf walks right from the train to its dig spot, digs, carries the nuggets back left and hands them
// into its own train slot, hopping as it goes. Boosts stack on its speeds and yield; a bell tap
// multiplies its speeds and is replaced by the next tap. Once started it keeps its own place and puts
// its object there: the dwarf is the only one that moves it, and reading the place back every frame
// is most of what a frame of a full mine costs.
class DwarfMovement : public DwarfCommon {
    // What a frame reads comes first, beside the component's header, in two cache lines: a frame of a
    // full mine steps a hundred dwarves, and fetching their fields is most of its time.
    DwarfState _state = DwarfState::Moving;
    bool _facingLeft = false;
    bool _showingDig = false;
    bool _clipShown = false;
    bool _presenting = false;  // from its world, once: every frame asks
    // What the frame after the rest's walk does: nothing planned, stop it at the train, or put it on
    // its dig spot and start the dig, which the rest goes on through.
    enum class Arrival : std::uint8_t { None, AtTrain, AtDig } _arrival = Arrival::None;
    float _tapTime = 0;
    float _tapPower = 1;
    float _boostPower = 1;
    int _nuggets = 0;
    float _miningTimer = 0;
    float _miningSpeed = 0;
    int _plannedFrames = 0;  // the frames of the rest it took
    int _walkFrames = 0;     // those of them it walks
    float _plannedStep = 0;  // along x while walking, on the timer while digging
    float _plannedEnd = 0;   // x or the timer once the walk's or the dig's steps are taken
    Vec3 _position;          // where it is; its object is put there unless steps are owed
    float _ground = 0;
    float _verticalSpeed = 0;
    float _digX = 0;
    float _digStep = 0;  // on the timer, digging after arriving at the spot
    float _digEnd = 0;

  public:
    float gravity = -1;   // per frame, not per second
    float mineTrain = 0;  // world x at or left of which a loaded dwarf has reached the train
    float emptySpeed = 2;
    float loadedSpeed = 1;
    Link<GameObject> target{this, "target"};

  private:
    // A dwarf walks the same way every round, from the same place at the same speed: the frames of
    // its last walk each way are kept.
    StepCount _toMine, _toTrain;
    const GameObject* _digSpot = nullptr;  // the spot _digX was read from
    Sprite* _sprite = nullptr;
    SpriteAnimator* _animator = nullptr;

  public:
    float minMiningSpeed = 2;
    float maxMiningSpeed = 4;
    Link<MinecartTrain> train{this, "train"};
    float minHop = 1;
    float maxHop = 2;
    int nuggetCapacity = 1;
    int trainIndex = 3;
    Link<GameObject> nuggetSprite{this, "nuggetSprite"};

    void OnBoost(float power, int inventory, int seconds);
    void OnAd(AdID id, float power, int inventory, int seconds);
    void OnTap(float power, int stacks, int seconds);
    Routine Boosted(float power, int inventory, int seconds);
    void ResetMining();
    // Whole nuggets of one dig: the nearest integer, a half going to the even neighbour.
    static int digYield(int nuggetCapacity, float nuggetPower);

    DwarfMovement();
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

    DwarfState state() const;
    int carried() const { return _nuggets; }
    float boostPower() const { return _boostPower; }
    float tapPower() const { return _tapPower; }
    float nuggetPower() const { return _nuggetPower; }
    float miningSpeed() const { return _miningSpeed; }

  private:
    void stepFrame(float dt);
    // Headless dwarves do not hop, so a walk or a dig repeats one step frame after frame until it ends.
    // plan() counts the frames before the end with the very sums a frame does and rests through them;
    // settle() takes the owed steps, and moves the object, when the end comes or something changes the
    // step (a boost, a tap, another frame time, the dwarf put away).
    void plan(float dt);
    void settle();
    // The frames a dig goes on from that timer before the frame that ends it, and the timer by then.
    int digFrames(float timer, float step, float& end) const;
    // A longer plan would only be counted further ahead; a step of nothing would never end.
    static constexpr int longest = 1 << 16;
    // Each returns the speed along x for this frame; walkToMine stops `position` at the dig spot when
    // it gets there.
    float walkToMine(Vec3& position);
    void findDigSpot();
    float walkToTrain(Vec3 position);
    void mine(float dt);
    void deliver();
    // Turns the picture only when the way changes: the sprite is not touched every frame.
    void face(bool left);
    void showClip();
    void showNugget(bool shown);

    float _nuggetPower = 1;
};

}  // namespace gf

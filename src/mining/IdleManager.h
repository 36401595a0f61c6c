#pragma once

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace gf {

// Pays for time away: stores the moment the game is left (sent away, quit, or its scene ended) and, on
// return and once at start, judges the minutes since then against the owned mines and announces the
// reward on onResume. With "PLAY TIME AWAY" on, the absence is played instead, frame by frame, up to a
// day, and onPlayedAway tells what the mine made meanwhile.
class IdleManager : public Component, public IdleManagerChannels {
  public:
    float minIdle = 1;   // minutes; shorter absences pay nothing
    float maxIdle = 15;  // minutes at which the reward stops growing
    int goldPerMine = 10;
    // The longest absence that is played; a longer one plays this much.
    static constexpr double longestPlayedMinutes = 24 * 60;

    // The reward for that many minutes away with that many owned mines.
    int Reward(double minutes, int ownedMines) const;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void Leave();
    void Return();
    Routine Wait(double minutes);
    void PlayAway(double minutes);

    bool _started = false;
    bool _returnedAtWake = false;
    // Time away the run stopped before playing: the run ends there, and every leave after dates back by
    // it, so the next start plays the rest.
    double _unplayedSeconds = 0;
};

}  // namespace gf

#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace gf {

class SqliteSaveStore;

// When the run's save reaches the disk and when it is backed up. Commits follow the real clock at the
// end of each frame and happen at once on pause and quit. Backups are taken every five minutes of play
// and once more at quit; they are marked once the run is worth keeping (five minutes of play or a
// purchase), so launches that only look in never push the last such backup out. A run that plays
// faster than the real clock (headless) also waits `realGap` of real time between backups, so that
// their syncs never set its speed.
class SaveSchedule {
  public:
    static constexpr double secondsBetweenBackups = 300.0;
    static constexpr double secondsWorthKeeping = 300.0;
    // A headless run plays hours in a real minute, and each backup costs several disk syncs.
    static constexpr std::chrono::seconds headlessRealGap{60};

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit SaveSchedule(SqliteSaveStore& store, std::chrono::steady_clock::duration realGap = {},
                          Clock now = std::chrono::steady_clock::now)
        : _store(store), _realGap(realGap), _now(std::move(now)), _lastBackup(_now()) {}

    // After every frame, with its seconds of play; time away from the game is not play.
    void frameEnded(double playedSeconds);
    void paused();
    void purchased() { _purchased = true; }
    void quit();

  private:
    void backUp();

    SqliteSaveStore& _store;
    std::chrono::steady_clock::duration _realGap;
    Clock _now;
    std::chrono::steady_clock::time_point _lastBackup;
    double _playedSinceBackup = 0.0;
    double _played = 0.0;
    bool _purchased = false;
};

}  // namespace gf

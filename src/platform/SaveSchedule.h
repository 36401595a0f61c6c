#pragma once

namespace gf {

class SqliteSaveStore;

// When the run's save reaches the disk and when it is backed up. Commits follow the real clock at the
// end of each frame and happen at once on pause and quit. Backups are taken every five minutes of play
// and once more at quit; they are marked once the run is worth keeping (five minutes of play or a
// purchase), so launches that only look in never push the last such backup out.
class SaveSchedule {
  public:
    static constexpr double secondsBetweenBackups = 300.0;
    static constexpr double secondsWorthKeeping = 300.0;

    explicit SaveSchedule(SqliteSaveStore& store) : _store(store) {}

    // After every frame, with its seconds of play; time away from the game is not play.
    void frameEnded(double playedSeconds);
    void paused();
    void purchased() { _purchased = true; }
    void quit();

  private:
    void backUp();

    SqliteSaveStore& _store;
    double _playedSinceBackup = 0.0;
    double _played = 0.0;
    bool _purchased = false;
};

}  // namespace gf

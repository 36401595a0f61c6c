#pragma once

namespace gf {

class SqliteSaveStore;

// Backs the save up every five minutes of play and once more at quit, so a save that goes bad costs at
// most that much play.
class SaveBackupSchedule {
  public:
    static constexpr double secondsBetweenBackups = 300.0;

    explicit SaveBackupSchedule(SqliteSaveStore& store) : _store(store) {}

    // Seconds of play since the previous call, once a frame; time away from the game is not play.
    void tick(double playedSeconds);
    void quit();

  private:
    void backUp();

    SqliteSaveStore& _store;
    double _playedSinceBackup = 0.0;
};

}  // namespace gf

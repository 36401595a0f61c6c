#include "platform/SaveBackupSchedule.h"

#include "platform/SqliteSaveStore.h"

namespace gf {

void SaveBackupSchedule::tick(double playedSeconds) {
    _playedSinceBackup += playedSeconds;
    if (_playedSinceBackup >= secondsBetweenBackups) backUp();
}

void SaveBackupSchedule::quit() {
    backUp();
}

// The count restarts even when the copy failed: retrying every frame would only repeat the failure.
void SaveBackupSchedule::backUp() {
    _store.backup();
    _playedSinceBackup = 0.0;
}

}  // namespace gf

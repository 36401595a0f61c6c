#include "platform/SaveSchedule.h"

#include "platform/SqliteSaveStore.h"

namespace gf {

void SaveSchedule::frameEnded(double playedSeconds) {
    _store.frameEnded();
    _played += playedSeconds;
    _playedSinceBackup += playedSeconds;
    if (_playedSinceBackup >= secondsBetweenBackups && _now() - _lastBackup >= _realGap) backUp();
}

void SaveSchedule::paused() {
    _store.commit();
}

void SaveSchedule::quit() {
    backUp();
}

// The count restarts even when the copy failed: retrying every frame would only repeat the failure.
void SaveSchedule::backUp() {
    _store.backup(_purchased || _played >= secondsWorthKeeping);
    _playedSinceBackup = 0.0;
    _lastBackup = _now();
}

}  // namespace gf

#pragma once

#include <filesystem>
#include <optional>

#include "engine/SaveStore.h"

namespace gf {

// Carrying a save between machines. Both take the save's lock first, so neither runs while a game plays
// that save, and both throw SaveStoreError with a message meant for the player.

// Writes a consistent copy of the save to `target`, one file that stands alone, with SQLite's online
// backup. Refused when the save is missing or fails the game's open checks, or `target` is the save.
void exportSave(const std::filesystem::path& save, const std::filesystem::path& target,
                const SaveKeyTypes& types);

// Makes the save a copy of `source`, which must pass the checks the game makes of its own save at open
// and hold a save table; otherwise nothing changes. The current save is kept first beside it, apart
// from the rolling backups: copied to <save>.before-import-<UTC time> when it is healthy, moved aside
// whole when it is not. Returns where it was kept, or nothing when there was no save.
std::optional<std::filesystem::path> importSave(const std::filesystem::path& save,
                                                const std::filesystem::path& source,
                                                const SaveKeyTypes& types);

}  // namespace gf

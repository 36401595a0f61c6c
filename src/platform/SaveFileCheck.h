#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/SaveStore.h"

struct sqlite3;

namespace gf {

using SaveValues = std::map<std::string, SaveValue, std::less<>>;

// Every value of an open save, or why the game must not play it: the file fails integrity_check or is
// not a save of ours. A known key that holds anything but its type exactly is left out of the values
// and named in `wrongTypes`, so the caller can choose between a backup and playing on without it. A key
// the game does not know passes; one of those whose value does not decode is left out with a log line.
// Failures of the machine rather than of the file (I/O, locks, memory) throw SaveStoreError: they must
// not get a good save moved aside.
struct WrongType {
    std::string key;
    std::string what;  // what it holds and what it should
};
struct SaveContents {
    SaveValues values;
    std::optional<std::string> damage;
    std::vector<WrongType> wrongTypes;
};
SaveContents readSave(sqlite3* db, const std::filesystem::path& file, const SaveKeyTypes& types);

// Why the file at `file` is not one the game would play as it is, or nothing when it is: the same checks
// the game makes of its own save at open, a known key of the wrong type included, plus a missing, empty
// (0 bytes) or non-regular file. Reads only.
std::optional<std::string> findSaveDamage(const std::filesystem::path& file, const SaveKeyTypes& types);

}  // namespace gf

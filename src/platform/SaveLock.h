#pragma once

#include <filesystem>

#include "platform/PathPolicy.h"

namespace gf {

// One game per save: an exclusive lock on <save>.lock, held while this object lives, and one on the
// save file itself once it exists. SQLite's own locks on the database file come and go with each
// transaction, so they cannot keep a second game out; this one is taken before the save is checked,
// moved or restored, and the lock file itself is never removed (removing it would let two games lock
// two different files). `save` is the save's real place, its symlinks followed, so every symlink to
// one save meets the same lock file; a hard link meets the lock on the file.
class SaveLock {
  public:
    // Throws SaveStoreError when another game holds the save, or when the lock file cannot be made;
    // PathRefused when something other than a regular file stands at the lock's name.
    explicit SaveLock(const std::filesystem::path& save);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Locks the file now at the save's place, when it is another than the one locked: after the save
    // is first made, or replaced by a backup. Throws SaveStoreError when another game holds it.
    void holdFile();

    static std::filesystem::path lockPath(const std::filesystem::path& save);

  private:
    std::filesystem::path _save;
    int _fd = -1;
    int _fileFd = -1;
    FileIdentity _heldFile{};
};

}  // namespace gf

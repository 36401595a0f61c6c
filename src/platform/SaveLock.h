#pragma once

#include <filesystem>

namespace gf {

// One game per save: an exclusive lock on <save>.lock, held while this object lives. SQLite's own locks
// on the database file come and go with each transaction, so they cannot keep a second game out; this
// one is taken before the save is checked, moved or restored, and the lock file itself is never
// removed (removing it would let two games lock two different files).
class SaveLock {
  public:
    // Throws SaveStoreError when another game holds the save, or when the lock file cannot be made.
    explicit SaveLock(const std::filesystem::path& save);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    static std::filesystem::path lockPath(const std::filesystem::path& save);

  private:
    int _fd = -1;
};

}  // namespace gf

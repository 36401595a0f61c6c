#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/SaveStore.h"
#include "platform/SaveFileCheck.h"
#include "platform/SaveFiles.h"
#include "platform/SaveLock.h"
#include "platform/SaveStoreError.h"
#include "platform/SqliteConnection.h"

namespace gf {

// The save on disk: one SQLite file holding one table of typed values keyed by text, readable with the
// sqlite3 shell. The store writes behind: puts and removes change an in-memory copy at once and mark
// their keys, and the marked keys reach the file together in one synced transaction (WAL journal,
// synchronous FULL) when the run commits, at the end of a frame. So a transfer between keys within a
// frame is on disk whole or not at all, and the disk never sets the game's speed.
//
// At open the file must pass integrity_check and every known key must hold its type. A file that does
// not, an empty one, or a missing one while backups exist is moved aside with its -wal and -shm files,
// never overwritten, and the newest backup that passes the same checks takes its place; with none, the
// save starts fresh. A file whose only fault is known keys of the wrong type, with no healthy backup, is
// copied aside whole and played on with those keys at their defaults. An empty file with no backups is
// a new save that was killed in its first write, and is played as new.
class SqliteSaveStore final : public SaveStore {
  public:
    static constexpr int backupsKept = backupsKeptPerSave;
    // A headless run steps thousands of frames a second; a kill loses at most about this much play.
    static constexpr std::chrono::milliseconds commitInterval{50};

    // Plays the save at the file's real place, its symlinks followed. Takes the save's lock first and
    // holds it for the store's life; creates missing folders. Throws SaveStoreError naming the path and
    // the reason when the save is held by another game or cannot be created, opened or written, or
    // SQLite refuses WAL or synchronous FULL; PathRefused when something other than a regular file
    // stands at the save's place.
    explicit SqliteSaveStore(const std::filesystem::path& file, const SaveKeyTypes& types = {});
    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    void put(const std::string& key, const SaveValue& value) override;
    std::optional<SaveValue> get(const std::string& key) const override;
    bool exists(const std::string& key) const override;
    void remove(const std::string& key) override;

    // Writes the marked keys now. Throws SaveStoreError naming the file and the cause; the file then
    // holds what the previous commit left. Nothing is written when the store is destroyed: after a
    // failure, a half-played frame must not reach the disk.
    void commit();
    // At the end of each frame: commits when keys are marked and commitInterval of real time has passed
    // since the last commit, noticed within about a sixteenth of the interval.
    void frameEnded();

    // Commits, then copies the save to <file>.backup-1 with SQLite's online backup, shifting the older
    // copies up to -3. The copy must pass the open checks before it takes a place. A marked backup (one
    // of a run worth keeping) is never pushed out by unmarked ones: when the newest marked copy sits in
    // the last place, an unmarked copy shifts only the places before it. A failed copy is logged and
    // leaves the earlier backups as they were; play goes on.
    bool backup(bool marked = false);
    // Marked backups carry user_version 1.
    static bool isMarkedBackup(const std::filesystem::path& backup);

  private:
    // Why the file may not be played, or nothing once it is open and read.
    std::optional<std::string> open(bool recovered);
    void replaceBadSave(const std::string& damage);
    // Keeps the file aside byte for byte, then marks the keys for removal, so they load their defaults.
    void resetWrongTypes(const std::vector<WrongType>& wrongTypes);
    void configure();
    void rotateBackups(const std::filesystem::path& fresh, bool marked);
    Statement prepare(const char* sql) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path _file;
    SaveLock _lock;
    SaveKeyTypes _types;
    SaveValues _values;
    std::set<std::string, std::less<>> _marked;
    std::chrono::steady_clock::time_point _lastCommit{};
    // A headless run would spend a good share of each frame asking the time: the clock is read every
    // few frames, as many as keep about sixteen reads in the frames that last waited for a commit.
    int _framesWaited = 0;  // frames ended with keys marked since the last commit
    int _clockStride = 1;
    int _framesToClockRead = 0;
    // Declared before the statements: they must be finalized before the connection closes.
    Connection _db;
    Statement _put, _remove, _begin, _commit, _rollback;
};

}  // namespace gf

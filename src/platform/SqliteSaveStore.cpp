/*
 * Keeps a save in memory as a map of values plus a set of marked keys, and writes the marked keys
 * to SQLite in transactions. The constructor makes the folder, takes the lock, opens and checks
 * the file, replaces it once if it is bad, then configures the connection and prepares the
 * statements commit() needs. After that, put() and remove() add marks, frameEnded() decides when
 * commit() writes them, and backup() commits before it copies. open() returns faults in the file's
 * content as text, which leads to recovery, and throws when the connection fails.
 */
#include "platform/SqliteSaveStore.h"

#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "platform/PathPolicy.h"
#include "platform/SaveFiles.h"
#include "platform/SaveValueCodec.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view tag = "[SqliteSaveStore] ";

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";

// The lock file lives beside the save, so the folder must exist before anything else happens.
fs::path withFolderMade(const fs::path& given) {
    const fs::path file = PathPolicy::fileOrNewName(given);
    if (const fs::path folder = file.parent_path(); !folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw SaveStoreError("cannot create save folder " + folder.string() + ": " + error.message());
    }
    // SQLite would only say that the database is read-only, or name a file it failed to find.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw SaveStoreError("cannot write in save folder " + folder.string() + ": " +
                             std::generic_category().message(errno));
    return file;
}

bool anyBackup(const fs::path& file) {
    std::error_code ignored;
    for (int n = 1; n <= SqliteSaveStore::backupsKept; ++n)
        if (fs::exists(backupPath(file, n), ignored)) return true;
    return false;
}

std::optional<fs::path> newestHealthyBackup(const fs::path& file, const SaveKeyTypes& types) {
    for (int n = 1; n <= SqliteSaveStore::backupsKept; ++n) {
        const fs::path candidate = backupPath(file, n);
        try {
            if (!findSaveDamage(candidate, types)) return candidate;
        } catch (const SaveStoreError&) {
            // An unreadable backup is as useless as a damaged one; try the next older.
        }
    }
    return std::nullopt;
}

// Before WAL mode has ever been checkpointed, a save's content may sit in its -wal with the main file
// still empty.
bool hasWalContent(const fs::path& file) {
    std::error_code ignored;
    const fs::path wal = withSuffix(file, "-wal");
    return fs::exists(wal, ignored) && fs::file_size(wal, ignored) > 0;
}

// Leaves a statement ready for its next use and lets go of its read lock, which would otherwise keep
// the WAL from being checkpointed.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteSaveStore::SqliteSaveStore(const fs::path& file, const SaveKeyTypes& types)
    : _file(withFolderMade(file)), _lock(_file), _types(types) {
    if (auto damage = open(false)) {
        // The connection closes before the files are moved. It was opened with keepWal, so closing
        // it leaves the -wal as it was found.
        _db.reset();
        _values.clear();
        replaceBadSave(*damage);
        if (auto still = open(true))
            throw SaveStoreError("save " + _file.string() + " is still unusable after recovery: " + *still);
    }
    configure();
    _lock.holdFile();
    // Keys reset at open leave the file now, so the next start does not find them again.
    commit();
}

SqliteSaveStore::~SqliteSaveStore() = default;

// `recovered` changes two things: a missing save is accepted even though backups exist, and values
// of the wrong type count as damage without another search for a backup.
std::optional<std::string> SqliteSaveStore::open(bool recovered) {
    std::error_code error;
    const fs::file_status status = fs::status(_file, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw SaveStoreError("save " + _file.string() + " is not a file");
    // After a recovery found no healthy backup, a missing save is a fresh one.
    if (!fs::exists(status) && !recovered && anyBackup(_file)) return std::string("it is missing");
    // With no backup, an empty file is a new save killed in its very first write: nothing was lost.
    if (fs::exists(status) && fs::file_size(_file, error) == 0 && !error && !hasWalContent(_file) &&
        anyBackup(_file))
        return std::string("it is empty (0 bytes)");

    std::string openError;
    _db = openConnection(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, openError, true);
    if (!_db) throw SaveStoreError("cannot open save " + _file.string() + ": " + openError);
    SaveContents contents = readSave(_db.get(), _file, _types);
    _values = std::move(contents.values);
    if (contents.damage || contents.wrongTypes.empty()) return contents.damage;
    // A healthy backup holds those values as they were; without one, the rest of the save is worth more
    // than the few values lost.
    if (recovered || newestHealthyBackup(_file, _types)) return contents.wrongTypes.front().what;
    resetWrongTypes(contents.wrongTypes);
    return std::nullopt;
}

void SqliteSaveStore::resetWrongTypes(const std::vector<WrongType>& wrongTypes) {
    const fs::path kept = unusedStampedName(_file, "corrupt");
    try {
        // Copied before any key is marked, so if this fails the constructor throws and the file
        // keeps its odd values. The -wal is named after the copy, where SQLite looks for it;
        // content not yet checkpointed would be missing otherwise.
        copyDurably(_file, kept);
        if (hasWalContent(_file)) copyDurably(withSuffix(_file, "-wal"), withSuffix(kept, "-wal"));
    } catch (const fs::filesystem_error& error) {
        throw SaveStoreError("cannot keep " + _file.string() +
                             " aside before resetting values: " + error.what());
    }
    std::string line = std::string(tag) + _file.string() + " holds values of the wrong type (";
    std::string keys;
    for (std::size_t i = 0; i < wrongTypes.size(); ++i) {
        line += (i == 0 ? "" : "; ") + wrongTypes[i].what;
        keys += (i == 0 ? "\"" : ", \"") + wrongTypes[i].key + "\"";
        _marked.insert(wrongTypes[i].key);
    }
    Log::error(line + "); no healthy backup, so the file was kept as " + kept.string() +
               " and the game plays on with " + keys + " at " + (wrongTypes.size() == 1 ? "its" : "their") +
               " default");
}

void SqliteSaveStore::replaceBadSave(const std::string& damage) {
    try {
        const std::optional<fs::path> backup = newestHealthyBackup(_file, _types);
        std::string line = std::string(tag) + _file.string() + " is not a usable save (" + damage + ")";
        bool anythingThere = fs::exists(fs::symlink_status(_file));
        // A companion on its own counts too, since SQLite could replay an old -wal into the
        // restored file.
        for (const char* suffix : companionSuffixes) anythingThere |= fs::exists(withSuffix(_file, suffix));
        if (anythingThere) {
            const MovedSave moved = moveAside(_file);
            line += "; moved it";
            for (std::size_t i = 0; i < moved.companions.size(); ++i)
                line += (i == 0 ? " with its " : ", ") + moved.companions[i];
            line += " to " + moved.file.string();
        }
        // The backup is copied, not moved, so it keeps its place. A kill between the move and this
        // copy leaves a missing save with backups, which the next open(false) reports as damage,
        // so recovery runs again.
        if (backup) copyDurably(*backup, _file);
        line +=
            backup ? "; restored backup " + backup->string() : "; no healthy backup, starting a fresh save";
        Log::error(line);
    } catch (const fs::filesystem_error& error) {
        throw SaveStoreError("cannot replace bad save " + _file.string() + ": " + error.what());
    }
}

void SqliteSaveStore::configure() {
    sqlite3* db = _db.get();
    // open() turned this on while the file was in doubt; now that it has passed, the last close
    // may checkpoint the -wal again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Asking for read-write access is not enough: SQLite falls back to read-only when the system
    // forbids writing.
    if (sqlite3_db_readonly(db, "main") == 1)
        throw SaveStoreError("save " + _file.string() + " is read-only");
    // A refused journal change keeps the old mode without an error, so both settings are read back.
    Rows journal, synchronous;
    if (query(db, "PRAGMA journal_mode = WAL", journal) != SQLITE_OK)
        fail("cannot switch to the WAL journal");
    if (firstCell(journal) != "wal")
        throw SaveStoreError("save " + _file.string() + ": journal_mode stayed '" + firstCell(journal) +
                             "' instead of 'wal'");
    if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        query(db, "PRAGMA synchronous", synchronous) != SQLITE_OK)
        fail("cannot set synchronous FULL");
    if (firstCell(synchronous) != "2")
        throw SaveStoreError("save " + _file.string() + ": synchronous stayed " + firstCell(synchronous) +
                             " instead of 2 (FULL)");
    if (sqlite3_exec(db, createTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("cannot create the save table");
    // Prepared after the table is created, since preparing looks up its columns. commit() binds
    // key, type and value by these numbers.
    _put = prepare(
        "INSERT INTO save (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    _remove = prepare("DELETE FROM save WHERE key = ?1");
    // IMMEDIATE takes the write lock at the start, so another writer shows up here, after the busy
    // timeout, and not halfway through the keys.
    _begin = prepare("BEGIN IMMEDIATE");
    _commit = prepare("COMMIT");
    _rollback = prepare("ROLLBACK");
}

Statement SqliteSaveStore::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        fail(std::string("cannot prepare ") + sql);
    return Statement(raw);
}

// Reads the connection's latest error, so it must be called before any other SQLite call on that
// connection.
void SqliteSaveStore::fail(const std::string& what) const {
    throw SaveStoreError("save " + _file.string() + ": " + what + ": " + errorText(_db.get()));
}

void SqliteSaveStore::put(const std::string& key, const SaveValue& value) {
    _values.insert_or_assign(key, value);
    // Marks form a set: three puts of one key before a commit give one write, with the last value.
    _marked.insert(key);
}

std::optional<SaveValue> SqliteSaveStore::get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

bool SqliteSaveStore::exists(const std::string& key) const {
    return _values.find(key) != _values.end();
}

void SqliteSaveStore::remove(const std::string& key) {
    // An unknown key leaves no mark and so causes no commit. A key put and removed before any
    // commit does leave one, and its DELETE matches no row.
    if (_values.erase(key) == 0) return;
    _marked.insert(key);
}

// For each marked key the map decides: present means upsert, absent means delete. A failure throws
// with `_values` and `_marked` untouched, so a later commit() tries the same keys again.
void SqliteSaveStore::commit() {
    if (_marked.empty()) return;
    sqlite3* db = _db.get();
    auto step = [&](sqlite3_stmt* statement, const std::string& what) {
        ResetOnExit reset{statement};
        if (sqlite3_step(statement) == SQLITE_DONE) return;
        // Taken before the rollback, which would replace the connection's error with its own
        // result.
        const std::string cause = errorText(db);
        // Autocommit is off only inside a transaction. A failed BEGIN opened none, and SQLite may
        // end one itself on errors such as a full disk, leaving nothing to roll back.
        if (!sqlite3_get_autocommit(db)) {
            ResetOnExit resetRollback{_rollback.get()};
            sqlite3_step(_rollback.get());
        }
        throw SaveStoreError("cannot save to " + _file.string() + " (" + what + "): " + cause);
    };
    step(_begin.get(), "starting the commit");
    std::string text;
    for (const std::string& key : _marked) {
        auto it = _values.find(key);
        sqlite3_stmt* statement = it != _values.end() ? _put.get() : _remove.get();
        bindText(statement, 1, key);
        if (it != _values.end()) {
            bindText(statement, 2, saveTypeName(typeOf(it->second)));
            bindSaveValue(statement, 3, it->second, text);
        }
        step(statement, "writing \"" + key + "\"");
    }
    step(_commit.get(), "committing");
    // Cleared only once COMMIT has succeeded; clearing earlier would lose track of keys that a
    // failure kept off the disk.
    _marked.clear();
    _lastCommit = std::chrono::steady_clock::now();
    // For example, 160 frames waited give a stride of 10, while 5 give 5 / 16 = 0, raised to 1.
    _clockStride = std::max(1, _framesWaited / 16);
    _framesWaited = 0;
    _framesToClockRead = 0;
}

void SqliteSaveStore::frameEnded() {
    if (_marked.empty()) return;
    ++_framesWaited;
    // With a stride of 10, the counter runs from 9 down to 1 over nine frames that return here,
    // and the tenth reaches 0 and reads the clock. A commit sets it to 0, so the next marked frame
    // takes it to -1 and reads the clock at once.
    if (--_framesToClockRead > 0) return;
    _framesToClockRead = _clockStride;
    if (std::chrono::steady_clock::now() - _lastCommit >= commitInterval) commit();
}

bool SqliteSaveStore::isMarkedBackup(const fs::path& backup) {
    std::string error;
    Connection db = openConnection(backup, SQLITE_OPEN_READONLY, error, true);
    Rows version;
    return db && query(db.get(), "PRAGMA user_version", version) == SQLITE_OK && firstCell(version) == "1";
}

bool SqliteSaveStore::backup(bool marked) {
    // Outside the try: a failed commit reaches the caller as an exception, while a failed copy is
    // logged and gives false.
    commit();
    // Copy to a scratch name first, so a failed copy never costs an older backup.
    const fs::path scratch = withSuffix(_file, backupScratchSuffix);
    try {
        PathPolicy::requireOwnName(scratch);
        PathPolicy::requireOwnName(withSuffix(scratch, "-journal"));
        fs::remove(scratch);
        // SQLite could take a journal left by a killed copy as belonging to the new file and roll
        // it back into it.
        fs::remove(withSuffix(scratch, "-journal"));
        copyDatabase(_db.get(), scratch, marked ? 1 : 0);
        if (auto damage = findSaveDamage(scratch, _types))
            throw SaveStoreError("the copy fails its check: " + *damage);
        rotateBackups(scratch, marked);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(scratch, ignored);
        Log::error(std::string(tag) + "backup of " + _file.string() + " failed: " + error.what());
        return false;
    }
    return true;
}

void SqliteSaveStore::rotateBackups(const fs::path& fresh, bool marked) {
    static_assert(backupsKept == 3, "the rule below names the places");
    const fs::path first = backupPath(_file, 1), second = backupPath(_file, 2), last = backupPath(_file, 3);
    for (const fs::path& place : {first, second, last}) PathPolicy::requireOwnName(place);
    // With places unmarked, unmarked, marked and an unmarked copy coming, the last stays, the
    // first replaces the second, and the new one becomes the first. If the second were marked too,
    // it would move into the last place, so a marked copy still remains.
    const bool keepLast =
        !marked && isMarkedBackup(last) && !isMarkedBackup(second) && !isMarkedBackup(first);
    // Each rename replaces its target whole, so a kill between them costs one copy at most.
    if (!keepLast && fs::exists(second)) fs::rename(second, last);
    // Moves run from the oldest place to the newest; the other way round, the fresh copy would
    // overwrite the first before it had moved on.
    if (fs::exists(first)) fs::rename(first, second);
    fs::rename(fresh, first);
    syncFolder(_file.has_parent_path() ? _file.parent_path() : fs::path("."));
}

}  // namespace gf

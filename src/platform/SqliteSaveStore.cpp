#include "platform/SqliteSaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view tag = "[SqliteSaveStore] ";
constexpr int busyTimeoutMilliseconds = 5000;

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";

struct Column {
    std::string_view name, type, notNull, primaryKey;
};
// The value column has no declared type, so SQLite keeps integers as integers and list text as text.
constexpr Column saveColumns[] = {
    {"key", "TEXT", "1", "1"}, {"type", "TEXT", "1", "0"}, {"value", "", "1", "0"}};

// The type column's words, in the order of SaveValue's alternatives.
constexpr std::string_view typeNames[] = {"bool", "int32", "int64", "boolList", "intDictionary"};
static_assert(std::size(typeNames) == std::variant_size_v<SaveValue>);

constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path backupPath(const fs::path& file, int n) {
    return withSuffix(file, ".backup-" + std::to_string(n));
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string errorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    // The system error is only news when the file itself could not be reached; otherwise it may be stale.
    const int primary = sqlite3_errcode(db) & 0xff;
    const int number = sqlite3_system_errno(db);
    if (number && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR))
        text += " (" + std::generic_category().message(number) + ")";
    return text;
}

SqliteSaveStore::Connection openConnection(const fs::path& file, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    SqliteSaveStore::Connection db(raw);
    if (code != SQLITE_OK) {
        error = raw ? errorText(raw) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMilliseconds);
    return db;
}

using Rows = std::vector<std::vector<std::string>>;

int query(sqlite3* db, const char* sql, Rows& rows) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteSaveStore::Statement statement(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(raw); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            row.emplace_back(text ? text : "");
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string firstCell(const Rows& rows) {
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
}

bool hasSaveColumns(const Rows& columns) {
    if (columns.size() != std::size(saveColumns)) return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& row = columns[i];  // cid, name, type, notnull, dflt_value, pk
        const Column& want = saveColumns[i];
        if (row.size() < 6 || row[1] != want.name || row[2] != want.type || row[3] != want.notNull ||
            row[5] != want.primaryKey)
            return false;
    }
    return true;
}

// Why the file is not a usable save, or nothing when it is. Failures of the machine rather than of the
// file (I/O, locks, memory) throw instead: they must not get a good save moved aside.
std::optional<std::string> findDamage(sqlite3* db, const fs::path& file) {
    auto run = [&](const char* sql, Rows& rows) -> std::optional<std::string> {
        const int code = query(db, sql, rows);
        if (code == SQLITE_OK) return std::nullopt;
        if (isDamage(code)) return errorText(db);
        throw SaveStoreError("cannot read save " + file.string() + ": " + errorText(db));
    };
    Rows check, columns, tables;
    if (auto damage = run("PRAGMA quick_check", check)) return damage;
    if (firstCell(check) != "ok") return "quick_check: " + firstCell(check);
    if (auto damage = run("PRAGMA table_info(save)", columns)) return damage;
    if (!columns.empty()) {
        if (hasSaveColumns(columns)) return std::nullopt;
        return std::string("its save table has other columns");
    }
    if (auto damage = run("SELECT count(*) FROM sqlite_schema", tables)) return damage;
    if (firstCell(tables) == "0") return std::nullopt;
    return std::string("it holds other tables and no save table");
}

std::optional<fs::path> newestHealthyBackup(const fs::path& file) {
    for (int n = 1; n <= SqliteSaveStore::backupsKept; ++n) {
        const fs::path candidate = backupPath(file, n);
        std::error_code ignored;
        if (!fs::is_regular_file(candidate, ignored)) continue;
        std::string error;
        auto db = openConnection(candidate, SQLITE_OPEN_READONLY, error);
        if (!db) continue;
        try {
            if (!findDamage(db.get(), candidate)) return candidate;
        } catch (const SaveStoreError&) {
            // An unreadable backup is as useless as a damaged one; try the next older.
        }
    }
    return std::nullopt;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

struct MovedSave {
    fs::path file;
    std::vector<std::string> companions;
};

// The moved file keeps its -wal beside it under the new name, so the sqlite3 shell still reads it whole.
MovedSave moveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + utcStamp();
    auto taken = [](const fs::path& target) {
        if (fs::exists(target)) return true;
        for (const char* suffix : companionSuffixes)
            if (fs::exists(withSuffix(target, suffix))) return true;
        return false;
    };
    MovedSave moved{base, {}};
    for (int n = 2; taken(moved.file); ++n) moved.file = base + "-" + std::to_string(n);
    fs::rename(file, moved.file);
    for (const char* suffix : companionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        if (!fs::exists(companion)) continue;
        fs::rename(companion, withSuffix(moved.file, suffix));
        moved.companions.emplace_back(suffix);
    }
    return moved;
}

std::string encodeList(const std::vector<bool>& list) {
    std::string text;
    text.reserve(list.size());
    for (bool entry : list) text += entry ? '1' : '0';
    return text;
}

std::optional<SaveValue> decodeList(std::string_view text) {
    std::vector<bool> list;
    list.reserve(text.size());
    for (char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        list.push_back(c == '1');
    }
    return list;
}

std::string encodeDictionary(const IntDictionary& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        if (!text.empty()) text += ',';
        text += std::to_string(key) + ':' + std::to_string(value);
    }
    return text;
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SaveValue> decodeDictionary(std::string_view text) {
    IntDictionary dictionary;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const auto key = parseInt32(entry.substr(0, colon));
        const auto value = parseInt32(entry.substr(colon + 1));
        if (!key || !value || !dictionary.emplace(*key, *value)) return std::nullopt;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.empty()) return std::nullopt;
    }
    return dictionary;
}

std::optional<SaveValue> decode(std::string_view type, sqlite3_stmt* row, int column) {
    const int storage = sqlite3_column_type(row, column);
    const std::int64_t number = sqlite3_column_int64(row, column);
    const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    const std::string_view text = raw ? std::string_view(raw, sqlite3_column_bytes(row, column)) : "";
    const auto held = std::find(std::begin(typeNames), std::end(typeNames), type) - std::begin(typeNames);
    switch (held) {
        case 0:
            if (storage == SQLITE_INTEGER && (number == 0 || number == 1)) return number == 1;
            break;
        case 1:
            if (storage == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX)
                return static_cast<std::int32_t>(number);
            break;
        case 2:
            if (storage == SQLITE_INTEGER) return number;
            break;
        case 3:
            if (storage == SQLITE_TEXT) return decodeList(text);
            break;
        case 4:
            if (storage == SQLITE_TEXT) return decodeDictionary(text);
            break;
    }
    return std::nullopt;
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

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void SqliteSaveStore::CloseConnection::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqliteSaveStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSaveStore::SqliteSaveStore(fs::path file) : _file(std::move(file)) {
    if (const fs::path folder = _file.parent_path(); !folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw SaveStoreError("cannot create save folder " + folder.string() + ": " + error.message());
    }
    if (auto damage = open()) {
        _db.reset();
        replaceBadSave(*damage);
        if (auto still = open())
            throw SaveStoreError("save " + _file.string() + " is still unusable after recovery: " + *still);
    }
    configure();
}

SqliteSaveStore::~SqliteSaveStore() = default;

std::optional<std::string> SqliteSaveStore::open() {
    std::string error;
    _db = openConnection(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!_db) throw SaveStoreError("cannot open save " + _file.string() + ": " + error);
    // Until the file is known to be healthy, closing must not checkpoint a WAL into it.
    sqlite3_db_config(_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return findDamage(_db.get(), _file);
}

void SqliteSaveStore::replaceBadSave(const std::string& damage) {
    try {
        const std::optional<fs::path> backup = newestHealthyBackup(_file);
        const MovedSave moved = moveAside(_file);
        std::string line =
            std::string(tag) + _file.string() + " is not a usable save (" + damage + "); moved it";
        for (std::size_t i = 0; i < moved.companions.size(); ++i)
            line += (i == 0 ? " with its " : ", ") + moved.companions[i];
        line += " to " + moved.file.string();
        line += backup ? "; restoring backup " + backup->string() : "; starting a fresh save";
        Log::error(line);
        if (backup) fs::copy_file(*backup, _file);
    } catch (const fs::filesystem_error& error) {
        throw SaveStoreError("cannot replace bad save " + _file.string() + ": " + error.what());
    }
}

void SqliteSaveStore::configure() {
    sqlite3* db = _db.get();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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
    _put = prepare(
        "INSERT INTO save (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    _get = prepare("SELECT type, value FROM save WHERE key = ?1");
    _exists = prepare("SELECT 1 FROM save WHERE key = ?1");
    _remove = prepare("DELETE FROM save WHERE key = ?1");
}

SqliteSaveStore::Statement SqliteSaveStore::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        fail(std::string("cannot prepare ") + sql);
    return Statement(raw);
}

void SqliteSaveStore::fail(const std::string& what) const {
    throw SaveStoreError("save " + _file.string() + ": " + what + ": " + errorText(_db.get()));
}

void SqliteSaveStore::put(const std::string& key, const SaveValue& value) {
    sqlite3_stmt* statement = _put.get();
    std::string text;
    ResetOnExit reset{statement};
    bindText(statement, 1, key);
    bindText(statement, 2, typeNames[value.index()]);
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>) {
                sqlite3_bind_int(statement, 3, held ? 1 : 0);
            } else if constexpr (std::is_same_v<Held, std::int32_t> || std::is_same_v<Held, std::int64_t>) {
                sqlite3_bind_int64(statement, 3, held);
            } else {
                if constexpr (std::is_same_v<Held, std::vector<bool>>)
                    text = encodeList(held);
                else
                    text = encodeDictionary(held);
                bindText(statement, 3, text);
            }
        },
        value);
    if (sqlite3_step(statement) != SQLITE_DONE) fail("cannot save \"" + key + "\"");
}

std::optional<SaveValue> SqliteSaveStore::get(const std::string& key) const {
    sqlite3_stmt* statement = _get.get();
    ResetOnExit reset{statement};
    bindText(statement, 1, key);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) fail("cannot load \"" + key + "\"");
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::optional<SaveValue> value = decode(type ? type : "", statement, 1);
    if (!value)
        Log::error(std::string(tag) + "\"" + key + "\" in " + _file.string() + " holds a malformed '" +
                   (type ? type : "") + "' value; treating it as absent");
    return value;
}

bool SqliteSaveStore::exists(const std::string& key) const {
    sqlite3_stmt* statement = _exists.get();
    ResetOnExit reset{statement};
    bindText(statement, 1, key);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) fail("cannot look up \"" + key + "\"");
    return code == SQLITE_ROW;
}

void SqliteSaveStore::remove(const std::string& key) {
    sqlite3_stmt* statement = _remove.get();
    ResetOnExit reset{statement};
    bindText(statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_DONE) fail("cannot delete \"" + key + "\"");
}

bool SqliteSaveStore::backup() {
    // Copy to a scratch name first, so a failed copy never costs an older backup.
    const fs::path scratch = withSuffix(_file, ".backup-new");
    try {
        fs::remove(scratch);
        fs::remove(withSuffix(scratch, "-journal"));
        std::string error;
        auto copy = openConnection(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!copy) throw SaveStoreError(error);
        sqlite3_backup* job = sqlite3_backup_init(copy.get(), "main", _db.get(), "main");
        if (!job) throw SaveStoreError(errorText(copy.get()));
        const int code = sqlite3_backup_step(job, -1);
        sqlite3_backup_finish(job);
        if (code != SQLITE_DONE) throw SaveStoreError(sqlite3_errstr(code));
        // The copy inherits the WAL flag; a plain rollback-journal file stands alone and opens read-only.
        Rows journal;
        if (query(copy.get(), "PRAGMA journal_mode = DELETE", journal) != SQLITE_OK ||
            firstCell(journal) != "delete")
            throw SaveStoreError("cannot make the copy a single file: " + errorText(copy.get()));
        copy.reset();
        for (int n = backupsKept; n > 1; --n) {
            const fs::path older = backupPath(_file, n - 1);
            if (fs::exists(older)) fs::rename(older, backupPath(_file, n));
        }
        fs::rename(scratch, backupPath(_file, 1));
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(scratch, ignored);
        Log::error(std::string(tag) + "backup of " + _file.string() + " failed: " + error.what());
        return false;
    }
    return true;
}

}  // namespace gf

#include "platform/SaveFileCheck.h"

#include <sqlite3.h>

#include <iterator>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "platform/SaveStoreError.h"
#include "platform/SaveValueCodec.h"
#include "platform/SqliteConnection.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

// The flags are text because they are compared with the text cells of a query result: "1" is set,
// "0" is not.
struct Column {
    std::string_view name, type, notNull, primaryKey;
};
// The value column has no declared type, so SQLite keeps integers as integers and list text as text.
constexpr Column saveColumns[] = {
    {"key", "TEXT", "1", "1"}, {"type", "TEXT", "1", "0"}, {"value", "", "1", "0"}};

// Order counts as well as content: a table declared key, value, type fails at the second column,
// and a fourth column fails on the size alone.
bool hasSaveColumns(const Rows& columns) {
    if (columns.size() != std::size(saveColumns)) return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& row = columns[i];  // cid, name, type, notnull, dflt_value, pk
        const Column& want = saveColumns[i];
        // The size test comes first so that the indexes up to 5 exist. The default value in row[4]
        // is not compared.
        if (row.size() < 6 || row[1] != want.name || row[2] != want.type || row[3] != want.notNull ||
            row[5] != want.primaryKey)
            return false;
    }
    return true;
}

std::string shown(sqlite3_stmt* row, int column) {
    constexpr std::size_t longest = 40;
    const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    std::string text = raw ? raw : "NULL";
    // The cut counts bytes: 40 pass whole, while 41 become the first 40 and three dots.
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return sqlite3_column_type(row, column) == SQLITE_TEXT ? "'" + text + "'" : text;
}

}  // namespace

SaveContents readSave(sqlite3* db, const fs::path& file, const SaveKeyTypes& types) {
    SaveContents contents;
    // Call this right after the failed call, because it reads the connection's current error.
    auto machineFailure = [&] {
        return SaveStoreError("cannot read save " + file.string() + ": " + errorText(db));
    };
    // False means the damage is already recorded and the caller only has to return the contents.
    auto run = [&](const char* sql, Rows& rows) -> bool {
        const int code = query(db, sql, rows);
        if (code == SQLITE_OK) return true;
        if (!isDamage(code)) throw machineFailure();
        contents.damage = errorText(db);
        return false;
    };
    Rows check, columns, tables;
    if (!run("PRAGMA integrity_check", check)) return contents;
    // A sound database answers with the single row "ok"; otherwise the first row describes the
    // first problem found.
    if (firstCell(check) != "ok") {
        contents.damage = "integrity_check: " + firstCell(check);
        return contents;
    }
    if (!run("PRAGMA table_info(save)", columns)) return contents;
    // table_info gives no rows for a table that does not exist. A database without any tables is
    // then a save not yet written, returned with no values and no damage; one with other tables
    // belongs to something else.
    if (columns.empty()) {
        if (!run("SELECT count(*) FROM sqlite_schema", tables)) return contents;
        if (firstCell(tables) != "0") contents.damage = "it holds other tables and no save table";
        return contents;
    }
    if (!hasSaveColumns(columns)) {
        contents.damage = "its save table has other columns";
        return contents;
    }

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM save", -1, &raw, nullptr) != SQLITE_OK)
        throw machineFailure();
    Statement rows(raw);
    int code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const std::string key = keyText ? keyText : "";
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const std::string type = typeText ? typeText : "";
        const std::optional<SaveType> expected = types.find(key);
        // The stored type name is compared before decoding, so a known key is never decoded as
        // another type. The walk goes on after a mismatch, so wrongTypes lists each such key.
        if (expected && type != saveTypeName(*expected)) {
            contents.wrongTypes.push_back({key, "\"" + key + "\" holds " + type + " " + shown(raw, 2) +
                                                    " instead of " + std::string(saveTypeName(*expected))});
            continue;
        }
        std::optional<SaveValue> value = decodeSaveValue(type, raw, 2);
        if (!value && expected) {
            contents.wrongTypes.push_back(
                {key, "\"" + key + "\" holds a malformed " + type + " value " + shown(raw, 2)});
            continue;
        }
        if (!value) {
            Log::error("[SqliteSaveStore] \"" + key + "\" in " + file.string() + " holds a malformed '" +
                       type + "' value; treating it as absent");
            continue;
        }
        contents.values.emplace(key, std::move(*value));
    }
    // An error in mid-walk also ends the loop. If the fourth row is damaged, the three already
    // read are dropped, so that part of a save is never taken for the whole.
    if (code != SQLITE_DONE) {
        if (!isDamage(code)) throw machineFailure();
        contents.damage = errorText(db);
        contents.values.clear();
        contents.wrongTypes.clear();
    }
    return contents;
}

// Machine failures inside readSave pass through as SaveStoreError instead of being returned as
// damage.
std::optional<std::string> findSaveDamage(const fs::path& file, const SaveKeyTypes& types) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) return std::string("it does not exist");
    if (!fs::is_regular_file(status)) return std::string("it is not a regular file");
    // SQLite takes a 0-byte file for a valid empty database, which readSave would pass, so it has
    // to be caught here.
    if (fs::file_size(file, error) == 0 && !error) return std::string("it is empty (0 bytes)");
    std::string openError;
    Connection db = openConnection(file, SQLITE_OPEN_READONLY, openError, true);
    if (!db) return "cannot open it: " + openError;
    SaveContents contents = readSave(db.get(), file, types);
    // Damage to the whole file wins over wrong types, and of those only the first one met is
    // reported.
    if (!contents.damage && !contents.wrongTypes.empty()) return contents.wrongTypes.front().what;
    return contents.damage;
}

}  // namespace gf

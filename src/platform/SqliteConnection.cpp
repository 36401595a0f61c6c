/*
 * Wraps the parts of SQLite's C interface that the save code needs. Handles travel in unique_ptrs
 * whose deleters close or finalize them, so early returns and throws release them too.
 * openConnection and query hand failures back to the caller, while copyDatabase builds on both and
 * throws instead.
 */
#include "platform/SqliteConnection.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

#include "platform/SaveStoreError.h"

namespace gf {

namespace {
constexpr int busyTimeoutMilliseconds = 5000;
}

void CloseConnection::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Connection openConnection(const std::filesystem::path& file, int flags, std::string& error, bool keepWal) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, and it holds the fuller message. The text
        // is taken before `db` closes that handle on return.
        error = raw ? errorText(raw) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMilliseconds);
    if (keepWal) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

int query(sqlite3* db, const char* sql, Rows& rows) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(raw); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            // A NULL cell has no text pointer and becomes an empty string, so callers cannot tell
            // the two apart.
            row.emplace_back(text ? text : "");
        }
    }
    // Rows read before an error stay in `rows`.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string firstCell(const Rows& rows) {
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
}

std::string errorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    // The system error is only news when the file itself could not be reached; otherwise it may be stale.
    const int primary = sqlite3_errcode(db) & 0xff;
    const int number = sqlite3_system_errno(db);
    if (number && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL))
        text += " (" + std::generic_category().message(number) + ")";
    return text;
}

bool isDamage(int code) {
    // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void copyDatabase(sqlite3* source, const std::filesystem::path& target, int userVersion) {
    std::string error;
    const std::string into = "cannot copy into " + target.string() + ": ";
    Connection copy = openConnection(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!copy) throw SaveStoreError(into + error);
    sqlite3_backup* job = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!job) throw SaveStoreError(into + errorText(copy.get()));
    const int code = sqlite3_backup_step(job, -1);
    // Finishing comes before the check, so a failed step also releases the job and leaves its
    // error on `copy` for errorText.
    sqlite3_backup_finish(job);
    if (code != SQLITE_DONE) throw SaveStoreError(into + errorText(copy.get()));
    // The copy inherits the WAL flag; a plain rollback-journal file stands alone and opens read-only.
    Rows journal;
    if (query(copy.get(), "PRAGMA journal_mode = DELETE", journal) != SQLITE_OK ||
        firstCell(journal) != "delete")
        throw SaveStoreError(into + "cannot make it a single file: " + errorText(copy.get()));
    const std::string mark = "PRAGMA user_version = " + std::to_string(userVersion);
    if (sqlite3_exec(copy.get(), mark.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SaveStoreError(into + "cannot mark it: " + errorText(copy.get()));
}

}  // namespace gf

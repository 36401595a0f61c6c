#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gf {

struct CloseConnection {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Opens with a busy timeout set; on failure returns nothing and says why in `error`. `keepWal` stops the
// last close from checkpointing a -wal into a file not yet known to be healthy.
Connection openConnection(const std::filesystem::path& file, int flags, std::string& error,
                          bool keepWal = false);

using Rows = std::vector<std::vector<std::string>>;
// Runs one statement and collects its rows as text; returns the SQLite result code.
int query(sqlite3* db, const char* sql, Rows& rows);
std::string firstCell(const Rows& rows);

// Writes a consistent copy of the open database `source` to `target` (missing or empty) with
// SQLite's online backup, as one file that stands alone (rollback journal, no -wal) carrying
// `userVersion`. Throws SaveStoreError naming the target; a half-written target may be left for the
// caller to remove, with its companions.
void copyDatabase(sqlite3* source, const std::filesystem::path& target, int userVersion);

// SQLite's message, with the operating system's reason when the file itself could not be reached.
std::string errorText(sqlite3* db);
// The file's content is bad, as opposed to the machine failing to read it.
bool isDamage(int code);

}  // namespace gf

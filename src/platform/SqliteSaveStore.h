#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/SaveStore.h"
#include "platform/SaveStoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gf {

// The save on disk: one SQLite file holding one table of typed values keyed by text, readable with the
// sqlite3 shell. Every put and remove is committed and synced before it returns (WAL journal, synchronous
// FULL). A file that is not a healthy save is moved aside with its -wal and -shm files, never overwritten,
// and the newest healthy backup takes its place; with none, the save starts fresh.
class SqliteSaveStore final : public SaveStore {
  public:
    static constexpr int backupsKept = 3;

    // Creates missing folders. Throws SaveStoreError naming the path and the reason when the save cannot
    // be created, opened or written, or SQLite refuses WAL or synchronous FULL.
    explicit SqliteSaveStore(std::filesystem::path file);
    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    // Throw SaveStoreError when SQLite fails: a save that was not kept must not look kept.
    void put(const std::string& key, const SaveValue& value) override;
    std::optional<SaveValue> get(const std::string& key) const override;
    bool exists(const std::string& key) const override;
    void remove(const std::string& key) override;

    // Copies the open save to <file>.backup-1 with SQLite's online backup, shifting the older copies up to
    // -3. A failed copy is logged and leaves the earlier backups as they were; play goes on.
    bool backup();

    struct CloseConnection {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, CloseConnection>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  private:
    // Opens the file and says why it is not a healthy save, if it is not.
    std::optional<std::string> open();
    void replaceBadSave(const std::string& damage);
    void configure();
    Statement prepare(const char* sql) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path _file;
    // Declared before the statements: they must be finalized before the connection closes.
    Connection _db;
    Statement _put, _get, _exists, _remove;
};

}  // namespace gf

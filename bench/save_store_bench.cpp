// What one save and its commit cost through the facade, next to a bare SQLite upsert of the same row into
// the same kind of file (WAL, synchronous FULL). Both are bound by the sync at each commit; the facade
// should add little on top (target: within 1.5x of bare). The repetitions of the two run interleaved, so a
// slow spell of the disk lands on both; the ratio of the medians is printed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SD.h"
#include "platform/SqliteSaveStore.h"

#include "MedianRatio.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// A real file on the temp disk: an in-memory database would hide the sync the figures are about.
class BenchFolder {
  public:
    explicit BenchFolder(const std::string& name)
        : _path(fs::temp_directory_path() / ("goldforge-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~BenchFolder() { fs::remove_all(_path); }
    fs::path file() const { return _path / "save.db"; }

  private:
    fs::path _path;
};

void BM_SdSaveAndCommitInt(benchmark::State& state) {
    BenchFolder folder("sd");
    SqliteSaveStore store(folder.file());
    SD::setStore(&store);
    std::int32_t gold = 0;
    for (auto _ : state) {
        SD::Save(SD::KEY_GOLD, ++gold);
        store.commit();
    }
    SD::setStore(nullptr);
}
BENCHMARK(BM_SdSaveAndCommitInt)->UseRealTime()->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly();

void check(sqlite3* db, int code, int expected) {
    if (code != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_BareSqliteUpsert(benchmark::State& state) {
    BenchFolder folder("bare");
    sqlite3* db = nullptr;
    check(db,
          sqlite3_open_v2(folder.file().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
          SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    check(db,
          sqlite3_exec(
              db,
              "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE save (key TEXT PRIMARY KEY "
              "NOT NULL, type TEXT NOT NULL, value NOT NULL)",
              nullptr, nullptr, nullptr),
          SQLITE_OK);
    sqlite3_stmt* upsert = nullptr;
    check(db,
          sqlite3_prepare_v3(
              db,
              "INSERT INTO save (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE "
              "SET type = excluded.type, value = excluded.value",
              -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr),
          SQLITE_OK);
    std::int32_t gold = 0;
    for (auto _ : state) {
        sqlite3_bind_text(upsert, 1, "goldStorage", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int32", -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 3, ++gold);
        check(db, sqlite3_step(upsert), SQLITE_DONE);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert)->UseRealTime()->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly();

}  // namespace
}  // namespace gf

int main(int argc, char** argv) {
    const auto run = gf::runForMedians(argc, argv, 10);
    if (!run) return 1;
    const std::map<std::string, double>& medians = *run;
    const auto sd = medians.find("BM_SdSaveAndCommitInt");
    const auto bare = medians.find("BM_BareSqliteUpsert");
    if (sd != medians.end() && bare != medians.end() && bare->second > 0)
        std::printf("SD::Save + commit / bare upsert (medians): %.3f us / %.3f us = %.2fx (target <= 1.5x)\n",
                    sd->second, bare->second, sd->second / bare->second);
    return 0;
}

/*
 * Wraps SQLite's default file layer so that writes can be made to fail on demand. The constructor
 * registers a changed copy of that layer as the default; open then pairs each file with a real one
 * behind it, and the method table forwards every call there. Only the write entry consults the
 * shared countdown.
 */
#pragma once

#include <sqlite3.h>

#include <climits>
#include <cstring>

namespace gf {

// SQLite's default file layer with a countdown: once `writesLeft` writes have gone through, every further
// write fails as on a full disk. Installed as the default layer while it lives, so the game's own code
// runs unchanged on top of it.
class FailingFileLayer {
  public:
    // Static because the method table holds plain function pointers, which have no access to an
    // instance. With 2 here, two writes pass and the third returns SQLITE_FULL.
    static inline long writesLeft = LONG_MAX;
    // Counts refused writes as well, and is not reset when the layer goes.
    static inline long writesSeen = 0;

    FailingFileLayer() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.zName = "goldforge-failing";
        // SQLite allocates this many bytes per open file, so it must cover the wrapper and the
        // real layer's own file object behind it.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = _real;
        _vfs.xOpen = &open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    // Connections opened through this layer must be closed first, since they keep a pointer to
    // _vfs.
    ~FailingFileLayer() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
        writesLeft = LONG_MAX;
    }
    // SQLite holds the address of _vfs, so a copy would not be the registered layer.
    FailingFileLayer(const FailingFileLayer&) = delete;
    FailingFileLayer& operator=(const FailingFileLayer&) = delete;

  private:
    struct File {
        // Must stay the first member: SQLite passes a sqlite3_file pointer, which is cast back to
        // File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapped = reinterpret_cast<File*>(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        auto* realVfs = static_cast<sqlite3_vfs*>(vfs->pAppData);
        // The real layer gets its own sqlite3_vfs, because pAppData in the copy now points
        // elsewhere.
        const int code = realVfs->xOpen(realVfs, name, wrapped->real, flags, outFlags);
        // SQLite calls xClose even after a failed open if pMethods is set, so this follows what
        // the real open left behind.
        wrapped->base.pMethods = wrapped->real->pMethods ? &methods() : nullptr;
        return code;
    }

    static const sqlite3_io_methods& methods() {
        // The entries are positional and must keep the order of sqlite3_io_methods; version 3 is
        // the one that includes the shared memory and fetch calls.
        static const sqlite3_io_methods table = {
            3,
            [](sqlite3_file* f) {
                const int code = real(f)->pMethods->xClose(real(f));
                f->pMethods = nullptr;
                return code;
            },
            [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
                return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
            },
            [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
                ++writesSeen;
                if (writesLeft <= 0) return SQLITE_FULL;
                --writesLeft;
                return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
            [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
            [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
            [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
            [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
            [](sqlite3_file* f, int op, void* arg) {
                return real(f)->pMethods->xFileControl(real(f), op, arg);
            },
            [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
            },
            [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
            [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return real(f)->pMethods->xFetch(real(f), offset, amount, out);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return real(f)->pMethods->xUnfetch(real(f), offset, page);
            },
        };
        return table;
    }

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
};

}  // namespace gf

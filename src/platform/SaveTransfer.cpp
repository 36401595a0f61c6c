#include "platform/SaveTransfer.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/OutputFile.h"
#include "platform/PathPolicy.h"
#include "platform/PathRefused.h"
#include "platform/SaveFileCheck.h"
#include "platform/SaveFiles.h"
#include "platform/SaveLock.h"
#include "platform/SaveStoreError.h"
#include "platform/SqliteConnection.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

// The files a game playing the save writes: reading one of them as a save to import would be reading
// the save into itself. Its backups are fair sources.
std::vector<fs::path> liveFilesOf(const fs::path& save) {
    std::vector<fs::path> files{save, SaveLock::lockPath(save)};
    for (const char* suffix : companionSuffixes) files.push_back(withSuffix(save, suffix));
    return files;
}

// Read-only connections never checkpoint a -wal into a file that is not ours to change.
Connection open(const fs::path& file, int flags) {
    std::string error;
    Connection db = openConnection(file, flags, error, flags == SQLITE_OPEN_READONLY);
    if (!db) throw SaveStoreError("cannot open " + file.string() + ": " + error);
    return db;
}

bool holdsSaveTable(const fs::path& file) {
    Connection db = open(file, SQLITE_OPEN_READONLY);
    Rows tables;
    query(db.get(), "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'save'", tables);
    return firstCell(tables) == "1";
}

// Copies into a scratch file beside the target, checks the copy as the game would, then renames it
// over the target: a failure or a kill leaves the target as it was.
void copyInto(sqlite3* source, const OutputFile& target, const SaveKeyTypes& types) {
    target.writeWith([&](const fs::path& scratch) {
        copyDatabase(source, scratch, 0);
        if (auto damage = findSaveDamage(scratch, types))
            throw SaveStoreError("the copy " + scratch.string() + " fails its check: " + *damage);
    });
}

// A healthy save is copied whole, WAL content included, and left as one file, so nothing of it lingers
// in a -wal beside the save once another file takes the save's name.
fs::path keepHealthySave(const fs::path& save, const SaveKeyTypes& types) {
    const fs::path kept = unusedStampedName(save, "before-import");
    Connection db = open(save, SQLITE_OPEN_READWRITE);
    Rows journal;
    if (query(db.get(), "PRAGMA journal_mode = DELETE", journal) != SQLITE_OK ||
        firstCell(journal) != "delete")
        throw SaveStoreError("cannot fold the journal of " + save.string() + ": " + errorText(db.get()));
    copyInto(db.get(), OutputFile(kept), types);
    return kept;
}

}  // namespace

void exportSave(const fs::path& given, const fs::path& target, const SaveKeyTypes& types) {
    const fs::path save = PathPolicy::fileOrNewName(given);
    if (!fs::exists(save)) throw SaveStoreError("there is no save at " + save.string() + " to export");
    const OutputFile output = [&] {
        try {
            return OutputFile(target, filesOfSave(save));
        } catch (const std::system_error& error) {
            throw SaveStoreError("cannot export to " + target.string() + ": " + error.code().message());
        }
    }();
    const SaveLock lock(save);
    if (auto damage = findSaveDamage(save, types))
        throw SaveStoreError(
            "the save " + save.string() + " is not usable (" + *damage +
            "); nothing was exported. Start the game once to have it restored from a backup");
    Connection db = open(save, SQLITE_OPEN_READONLY);
    try {
        copyInto(db.get(), output, types);
    } catch (const PathRefused&) {
        throw;
    } catch (const std::exception& error) {
        throw SaveStoreError("cannot export to " + target.string() + ": " + error.what());
    }
}

std::optional<fs::path> importSave(const fs::path& given, const fs::path& sourceGiven,
                                   const SaveKeyTypes& types) {
    const fs::path save = PathPolicy::fileOrNewName(given);
    const fs::path source = PathPolicy::inputFile(sourceGiven);
    PathPolicy::requireNoneOf(source, liveFilesOf(save), "is the save itself or one of its files");
    std::error_code error;
    fs::create_directories(folderOf(save), error);
    if (error)
        throw SaveStoreError("cannot create the save folder " + folderOf(save).string() + ": " +
                             error.message());
    const SaveLock lock(save);
    auto refuse = [&](const std::string& why) {
        return SaveStoreError("cannot import " + source.string() + ": " + why + "; nothing was changed");
    };
    if (auto damage = findSaveDamage(source, types))
        throw refuse("it is not a usable save (" + *damage + ")");
    if (!holdsSaveTable(source)) throw refuse("it holds no save");

    const fs::path incoming = withSuffix(save, ".importing");
    bool saveTouched = false;
    try {
        // The copy comes in first, so a save is never given up for a file that cannot be read whole.
        {
            Connection db = open(source, SQLITE_OPEN_READONLY);
            copyInto(db.get(), OutputFile(incoming), types);
        }
        std::optional<fs::path> kept;
        saveTouched = true;
        if (fs::exists(fs::symlink_status(save))) {
            if (findSaveDamage(save, types))
                kept = moveAside(save).file;
            else
                kept = keepHealthySave(save, types);
        }
        // Whatever is left beside the save belonged to the old one and would be read into the new one.
        for (const char* suffix : companionSuffixes) {
            PathPolicy::requireOwnName(withSuffix(save, suffix));
            fs::remove(withSuffix(save, suffix));
        }
        fs::rename(incoming, save);
        syncFolder(folderOf(save));
        return kept;
    } catch (const PathRefused&) {
        removeWithCompanions(incoming);
        throw;
    } catch (const fs::filesystem_error& failure) {
        removeWithCompanions(incoming);
        throw SaveStoreError("cannot import " + source.string() + " into " + save.string() + ": " +
                             failure.code().message() + " (" + failure.path1().string() + ")");
    } catch (const std::exception& failure) {
        removeWithCompanions(incoming);
        throw SaveStoreError("cannot import " + source.string() + " into " + save.string() + ": " +
                             failure.what() + (saveTouched ? "" : "; nothing was changed"));
    }
}

}  // namespace gf

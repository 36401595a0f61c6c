/*
 * Derives the names of the files around a save by adding suffixes to its path, so they share its
 * folder and a rename stays within one file system. Moves and copies end with a sync of that
 * folder, and failed system calls surface as filesystem_error, while removal ignores errors.
 */
#include "platform/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/PathPolicy.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

// The stamp is 16 characters long and sorts by time, but it resolves only whole seconds, so
// unusedStampedName has to handle equal ones.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Call it directly after the failed system call, since errno is read here.
[[noreturn]] void failOn(const std::string& what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// A failed open throws from the constructor, so a living object always has a descriptor to close;
// copying is barred because two owners would close it twice.
class FileDescriptor {
  public:
    FileDescriptor(const fs::path& path, int flags, mode_t mode = 0)
        : _fd(::open(path.c_str(), flags, mode)) {
        if (_fd < 0) failOn("cannot open", path);
    }
    ~FileDescriptor() { ::close(_fd); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }

  private:
    int _fd;
};

}  // namespace

// A bare "save.db" has an empty parent path, which syncFolder could not open.
fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// += appends without a separator, so "save.db" and "-wal" give "save.db-wal"; the / operator would
// make a path inside the save.
fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path backupPath(const fs::path& save, int n) {
    return withSuffix(save, ".backup-" + std::to_string(n));
}

// The names are listed whether or not the files exist.
std::vector<fs::path> filesOfSave(const fs::path& save) {
    std::vector<fs::path> files{save, withSuffix(save, lockSuffix), withSuffix(save, backupScratchSuffix)};
    for (const char* suffix : companionSuffixes) files.push_back(withSuffix(save, suffix));
    for (int n = 1; n <= backupsKeptPerSave; ++n) files.push_back(backupPath(save, n));
    return files;
}

fs::path unusedStampedName(const fs::path& file, std::string_view label) {
    const std::string base = file.string() + "." + std::string(label) + "-" + utcStamp();
    // symlink_status makes a dangling link count as taken. The companions count too, or SQLite
    // could pair the renamed file with a stranger's leftover log.
    auto taken = [](const fs::path& target) {
        if (fs::exists(fs::symlink_status(target))) return true;
        for (const char* suffix : companionSuffixes)
            if (fs::exists(withSuffix(target, suffix))) return true;
        return false;
    };
    fs::path name = base;
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

MovedSave moveAside(const fs::path& file) {
    // The name is chosen once, before any rename, so that the companions get the same stem as the
    // file and SQLite still finds them beside it.
    MovedSave moved{unusedStampedName(file, "corrupt"), {}};
    // The file itself may be missing; companions left alone are still moved away.
    if (fs::exists(fs::symlink_status(file))) fs::rename(file, moved.file);
    for (const char* suffix : companionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        if (!fs::exists(companion)) continue;
        fs::rename(companion, withSuffix(moved.file, suffix));
        moved.companions.emplace_back(suffix);
    }
    syncFolder(folderOf(file));
    return moved;
}

void copyDurably(const fs::path& from, const fs::path& to) {
    const fs::path scratch = withSuffix(to, ".restoring");
    PathPolicy::requireOwnName(scratch);
    // Overwriting lets a scratch file left by a killed run be reused.
    fs::copy_file(from, scratch, fs::copy_options::overwrite_existing);
    {
        // The data must be on disk before the rename, or a power cut could leave the new name on
        // incomplete contents. fsync also works through a read-only descriptor.
        FileDescriptor copy(scratch, O_RDONLY | O_CLOEXEC);
        if (::fsync(copy.get()) != 0) failOn("cannot sync", scratch);
    }
    fs::rename(scratch, to);
    syncFolder(folderOf(to));
}

void removeWithCompanions(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const char* suffix : companionSuffixes) fs::remove(withSuffix(file, suffix), ignored);
}

void syncFolder(const fs::path& folder) {
    FileDescriptor directory(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::fsync(directory.get()) != 0) failOn("cannot sync", folder);
}

}  // namespace gf

#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gf {

// A file as the system knows it, whatever the name it is reached by.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// The rules every path the game is given, or makes beside the save, goes through. What the game reads
// must be a regular file (symlinks followed; a loop is refused), read with a limit and never waited on;
// what it writes goes to a new name or over a regular file only, never onto the save or one of its
// files, which are known by identity and not by name. Refusals throw PathRefused.
class PathPolicy {
  public:
    // The file itself, or nothing when nothing is there. Follows symlinks; a loop is refused.
    static std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

    // The real place of a file that must be a regular one or not there yet: symlinks followed, so that
    // every path to one save names the same files (its journal, backups and lock lie beside the real
    // file). Refused when something other than a regular file stands there, or a link to nothing.
    static std::filesystem::path fileOrNewName(const std::filesystem::path& given);

    // An existing regular file to read, its symlinks followed.
    static std::filesystem::path inputFile(const std::filesystem::path& given);

    // The whole content of a regular file of at most `limit` bytes. A FIFO or device is refused
    // without waiting on it; `what` names the file's role in the message ("a card list").
    static std::string readBounded(const std::filesystem::path& given, std::size_t limit, const char* what);

    // Throws PathRefused unless `name` is free or holds a regular file: the check before the game
    // renames over or removes one of its own names, where a symlink is not followed but refused too.
    static void requireOwnName(const std::filesystem::path& name);

    // Throws PathRefused when `file` is one of `others`: the same file by identity, or the same place
    // by name where one of them does not exist yet.
    static void requireNoneOf(const std::filesystem::path& file,
                              const std::vector<std::filesystem::path>& others, const std::string& why);
};

}  // namespace gf

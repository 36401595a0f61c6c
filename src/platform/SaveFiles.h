#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// The files around a save, and moving them in ways a kill at any moment cannot leave half done.

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);
std::filesystem::path backupPath(const std::filesystem::path& save, int n);
// The folder a file sits in, "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file);

// SQLite's files that belong with a database file.
inline constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};
// The game's own files beside a save.
inline constexpr const char* lockSuffix = ".lock";
inline constexpr const char* backupScratchSuffix = ".backup-new";
inline constexpr int backupsKeptPerSave = 3;

// Every file the game keeps for a save: the save, SQLite's companions, the backups, the backup being
// made and the lock. None of them may be written from outside.
std::vector<std::filesystem::path> filesOfSave(const std::filesystem::path& save);

// <file>.<label>-<UTC time>, with -2, -3 ... appended when that name or one of its companions is taken.
std::filesystem::path unusedStampedName(const std::filesystem::path& file, std::string_view label);

struct MovedSave {
    std::filesystem::path file;
    std::vector<std::string> companions;  // the suffixes that moved with it
};
// Renames the file and its companions to <file>.corrupt-<UTC time>, never over an earlier one, so the
// sqlite3 shell still reads it whole. Throws std::filesystem::filesystem_error.
MovedSave moveAside(const std::filesystem::path& file);

// Makes `to` a copy of `from`: written to a scratch file, synced, renamed over `to`, and the folder
// synced, so `to` is at every moment either its old self or the whole copy. Throws
// std::filesystem::filesystem_error.
void copyDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file the game made, with whatever SQLite left beside it; never throws.
void removeWithCompanions(const std::filesystem::path& file);

// Makes the renames in the folder durable. Throws std::filesystem::filesystem_error.
void syncFolder(const std::filesystem::path& folder);

}  // namespace gf

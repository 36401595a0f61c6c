#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// A file the game writes whole: a report, a screenshot, an exported save, a note beside the save. It
// goes to a new name or over a regular file only (symlinks followed), never onto one of `keepOut`
// (compared by identity), and it arrives by a scratch file of the game's own, synced and renamed into
// place, so the target is at every moment either as it was or the whole new file. A failure removes
// the scratch file and nothing else.
class OutputFile {
  public:
    // Throws PathRefused when the target may not be written, and std::system_error when its folder is
    // missing or closed to the game, so a run can stop before it starts.
    explicit OutputFile(std::filesystem::path target, std::vector<std::filesystem::path> keepOut = {});

    void write(std::string_view bytes) const;
    // `fill` writes the scratch file by its path (which exists, empty); the scratch file's SQLite
    // companions are removed with it on failure.
    void writeWith(const std::function<void(const std::filesystem::path& scratch)>& fill) const;

    // Throws PathRefused unless the target is still one the game may write; returns its real place.
    std::filesystem::path checkedTarget() const;
    const std::filesystem::path& target() const { return _target; }

  private:
    std::filesystem::path _target;
    std::vector<std::filesystem::path> _keepOut;
};

}  // namespace gf

#include "platform/SavePath.h"

#include <cstdlib>

#include "platform/SaveStoreError.h"

namespace gf {

namespace {
// A relative base would put the save wherever the game happened to be started from.
std::filesystem::path absoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value) return {};
    std::filesystem::path folder(value);
    return folder.is_absolute() ? folder : std::filesystem::path();
}
}  // namespace

std::filesystem::path defaultSavePath() {
    if (auto data = absoluteFolderFrom("XDG_DATA_HOME"); !data.empty()) return data / "goldforge" / "save.db";
    if (auto home = absoluteFolderFrom("HOME"); !home.empty())
        return home / ".local" / "share" / "goldforge" / "save.db";
    throw SaveStoreError(
        "cannot find a folder for the save: neither XDG_DATA_HOME nor HOME is an absolute path");
}

}  // namespace gf

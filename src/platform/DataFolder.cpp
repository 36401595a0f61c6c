/*
 * Follows Linux's link to the running program to find the installed data, and falls back to the
 * source data when the link or that folder cannot be read.
 */
#include "platform/DataFolder.h"

#include <system_error>

namespace gf {

namespace fs = std::filesystem;

fs::path dataFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path installed = (program.parent_path() / GOLDFORGE_DATA_FROM_BINARY).lexically_normal();
        if (fs::is_directory(installed, error)) return installed;
    }
    return GOLDFORGE_SOURCE_DATA;
}

}  // namespace gf

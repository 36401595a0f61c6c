/*
 * Gives tests a private folder on disk that lives as long as its object, with two helpers that
 * read and write whole files byte for byte.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace gf {

// A fresh folder under the system temp folder, removed with its contents when the test ends.
class TempFolder {
  public:
    TempFolder() {
        static int made = 0;
        // The process id keeps parallel test runs apart, and the counter keeps folders within one
        // run apart.
        _path = std::filesystem::temp_directory_path() /
                ("goldforge-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        // A past process may have had the same id and left its folder behind.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // Passing an error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  private:
    std::filesystem::path _path;
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& file, const std::string& content) {
    // The unnamed stream closes at the end of this statement, so the content can be read back at
    // once.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace gf

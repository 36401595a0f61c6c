#pragma once

#include <filesystem>
#include <string>

#include "engine/Image.h"

namespace gf {

// Writes the picture as an RGBA PNG file. False, with the reason in `error`, when it could not.
bool writePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace gf

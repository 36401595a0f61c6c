#pragma once

#include <string>

#include "engine/Image.h"
#include "platform/OutputFile.h"

namespace gf {

// Writes the picture as an RGBA PNG file. False, with the reason in `error`, when it could not; what
// stood at the file is then as it was.
bool writePng(const Image& image, const OutputFile& file, std::string& error);

}  // namespace gf

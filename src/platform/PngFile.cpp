#include "platform/PngFile.h"

#include <png.h>

#include <bit>

namespace gf {

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    // A pixel is one 0xRRGGBBAA word: in memory its bytes run the other way on little-endian machines.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_ABGR : PNG_FORMAT_RGBA;
    const bool saved = image.width > 0 && image.height > 0 &&
                       png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
    if (!saved) error = image.width > 0 && image.height > 0 ? png.message : "the picture is empty";
    png_image_free(&png);
    return saved;
}

}  // namespace gf

#include "platform/PngFile.h"

#include <png.h>

#include <bit>
#include <exception>

namespace gf {

namespace {

// The picture as the bytes of a PNG file, or nothing with the reason in `error`.
std::string encoded(const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "the picture is empty";
        return {};
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    // A pixel is one 0xRRGGBBAA word: in memory its bytes run the other way on little-endian machines.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_ABGR : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::string bytes;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr) != 0) {
        bytes.resize(size);
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr) == 0)
            bytes.clear();
        bytes.resize(size);
    }
    if (bytes.empty()) error = png.message;
    png_image_free(&png);
    return bytes;
}

}  // namespace

bool writePng(const Image& image, const OutputFile& file, std::string& error) {
    const std::string bytes = encoded(image, error);
    if (bytes.empty()) return false;
    try {
        file.write(bytes);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace gf

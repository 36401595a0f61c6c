/*
 * Writes a small picture and reads it back through SDL_image, then checks that two writes which
 * cannot succeed report an error.
 */
#include "platform/PngFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/TempFolder.h"

namespace gf {
namespace {

TEST(PngFileTest, WritesEveryChannelAsItIsAndSaysWhyItCannot) {
    TempFolder folder;
    Image image(3, 2);
    // The alpha values include 0x00, 0x10 and 0x80, so scaling colours by alpha would change a
    // pixel and be noticed.
    image.pixels = {0xFF000080, 0x00FF00FF, 0x0000FF10, 0x12345678, 0x00000000, 0xFFFFFFFF};
    std::string error;
    const std::string path = (folder / "picture.png").string();
    ASSERT_TRUE(writePng(image, OutputFile(path), error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to the packing Image uses, red in the highest byte, so whole pixels can be
    // compared as numbers.
    SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->w, image.width);
    ASSERT_EQ(read->h, image.height);
    // Pitch counts bytes and may include padding, hence the division by 4 for 32-bit pixels.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            EXPECT_EQ(static_cast<const std::uint32_t*>(read->pixels)[y * read->pitch / 4 + x],
                      image.at(x, y))
                << x << "," << y;
    SDL_FreeSurface(read);

    std::filesystem::create_directory(folder / "gone");
    // Made while its folder still exists; the folder is then removed, so the failure comes at
    // writing.
    const OutputFile lost(folder / "gone" / "picture.png");
    std::filesystem::remove(folder / "gone");
    const OutputFile empty(folder / "empty.png");
    for (const auto& [picture, where] : {std::pair{image, &lost}, std::pair{Image(), &empty}}) {
        error.clear();
        EXPECT_FALSE(writePng(picture, *where, error)) << where->target();
        EXPECT_FALSE(error.empty()) << where->target();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}

}  // namespace
}  // namespace gf

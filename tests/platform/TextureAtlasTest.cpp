/*
 * Builds a texture atlas from pictures made in memory and checks where each one landed and what
 * its page holds. Each test makes a software renderer on a small surface, fills a map of names to
 * images, calls build and then looks the sprites up by name. The first two tests look only at
 * placement and page size, while the last copies the pages back onto the surface and compares
 * pixels.
 */
#include "platform/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace gf {
namespace {

TEST(TextureAtlasTest, PacksPicturesWithoutOverlapAndSpillsOntoMorePages) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    std::map<std::string, Image> images;
    for (int i = 0; i < 60; ++i)
        images['p' + std::to_string(i)] = Image(300 + (i % 7) * 20, 200 + (i % 5) * 30);
    // Neither of these two gets a sprite: the one 5000 wide is named in the log and the default
    // image is left out, yet build still succeeds.
    images["huge"] = Image(5000, 4);
    images["empty"] = Image();
    TextureAtlas atlas;
    LogCapture log;
    ASSERT_TRUE(atlas.build(sdl, images));
    EXPECT_TRUE(log.contains("huge"));
    EXPECT_GT(atlas.pageCount(), 1u);
    EXPECT_EQ(atlas.find("huge"), nullptr);
    EXPECT_EQ(atlas.find("empty"), nullptr);
    for (int i = 0; i < 60; ++i) {
        const AtlasSprite* a = atlas.find('p' + std::to_string(i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->rect.w, images['p' + std::to_string(i)].width);
        for (int j = 0; j < i; ++j) {
            const AtlasSprite* b = atlas.find('p' + std::to_string(j));
            SDL_Rect overlap;
            // Rectangles may coincide on different pages, so only sprites sharing a texture can
            // clash. Rectangles that merely touch pass, as their intersection is empty.
            EXPECT_FALSE(a->texture == b->texture && SDL_IntersectRect(&a->rect, &b->rect, &overlap))
                << i << " " << j;
        }
    }
    // SDL_DestroyRenderer frees the renderer's textures too, so the atlas lets go of its pages
    // first.
    atlas.clear();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// One tall picture beside many small ones: rows as wide as the largest page would make a page as tall as
// the tall one and as wide as all the small ones side by side, mostly empty.
TEST(TextureAtlasTest, PagesAreLittleLargerThanThePicturesOnThem) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    std::map<std::string, Image> images{{"tall", Image(20, 400)}};
    for (int i = 0; i < 150; ++i) images["small" + std::to_string(i)] = Image(12 + i % 5, 10 + i % 3);
    long long pictures = 0;
    for (const auto& [name, image] : images) pictures += static_cast<long long>(image.width) * image.height;
    TextureAtlas atlas;
    ASSERT_TRUE(atlas.build(sdl, images));
    ASSERT_EQ(atlas.pageCount(), 1u);
    int width = 0, height = 0;
    SDL_QueryTexture(atlas.find("tall")->texture, nullptr, nullptr, &width, &height);
    // The tall picture covers 8000 pixels and the small ones 150 * 14 * 11 = 23100, so the page
    // must stay under 62200. All of them side by side would need about 2120 by 400, or 848000.
    EXPECT_LT(static_cast<long long>(width) * height, 2 * pictures) << width << "x" << height;
    atlas.clear();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// Copies the picture out of its page unblended, so that see-through pixels come back as they are stored.
std::vector<std::uint32_t> readBack(SDL_Renderer* sdl, SDL_Texture* page, SDL_Rect from) {
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(page, &blend);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    // The copy keeps its size and lands in the corner, so the renderer's surface must be at least
    // as large as the picture.
    SDL_Rect to{0, 0, from.w, from.h};
    SDL_RenderCopy(sdl, page, &from, &to);
    SDL_SetTextureBlendMode(page, blend);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(from.w) * from.h);
    // This format packs red into the highest byte and alpha into the lowest, as the image's own
    // values do, so the two lists compare directly. The pitch is in bytes, four to a pixel.
    SDL_RenderReadPixels(sdl, &to, SDL_PIXELFORMAT_RGBA8888, pixels.data(), from.w * 4);
    return pixels;
}

TEST(TextureAtlasTest, PagesHoldThePicturesAndSoftwareSeeThroughPagesAMirroredTwin) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    std::map<std::string, Image> images;
    Image opaque(3, 2), seeThrough(2, 3), other(3, 1);
    // Every alpha byte here is FF, while the two pictures below also hold lower ones; only those
    // two are expected to have a twin.
    opaque.pixels = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x102030FF, 0x405060FF, 0x708090FF};
    seeThrough.pixels = {0xFF000080, 0x00000000, 0x00FF00FF, 0x0000FF10, 0xFFFFFFFF, 0x12345678};
    other.pixels = {0x11111111, 0x22222222, 0x33333333};
    images["opaque"] = opaque;
    images["seeThrough"] = seeThrough;
    images["other"] = other;
    TextureAtlas atlas;
    ASSERT_TRUE(atlas.build(sdl, images));
    EXPECT_EQ(atlas.find("opaque")->mirrored, nullptr);  // backdrops are never mirrored

    for (const std::string name : {"opaque", "seeThrough", "other"}) {
        const Image& image = images[name];
        const AtlasSprite* sprite = atlas.find(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(readBack(sdl, sprite->texture, sprite->rect), image.pixels) << name;
        if (name == "opaque") continue;
        ASSERT_NE(sprite->mirrored, nullptr) << name;
        // The twin has its own x but shares the sprite's y. The single row of "other", 0x11111111
        // 0x22222222 0x33333333, must come back from it in reverse order.
        std::vector<std::uint32_t> mirrored =
            readBack(sdl, sprite->mirrored, {sprite->mirroredX, sprite->rect.y, image.width, image.height});
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                ASSERT_EQ(mirrored[static_cast<std::size_t>(y) * image.width + x],
                          image.at(image.width - 1 - x, y))
                    << name << " " << x << "," << y;
    }
    atlas.clear();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace gf

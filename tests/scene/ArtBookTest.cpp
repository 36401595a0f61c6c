/*
 * Draws the game's art into the sprite library and checks it against what the scene expects. The
 * fixture empties the library and builds it afresh before each test, so a test sees only what
 * buildArt() made. One table lists names, sizes and pivots, and another list groups the animated
 * names into clips; both get their frame names from the same helper. The remaining tests look at
 * pixels: palette, font colour, differing frames, looping treads, stackable rock and a repeated
 * build.
 */
#include "scene/art/ArtBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SpriteLibrary.h"
#include "scene/art/Palette.h"
#include "scene/art/PixelFont.h"

namespace gf {
namespace {

// Pivots are in pixels, not fractions of the size: 4.5, 2.5 is the centre of a 9 by 5 ingot.
struct Expected {
    std::string name;
    int width, height;
    float pivotX, pivotY;
};

// These strings become part of sprite names, as in "FMDarkLordOn_0" and "FMIcon_DarkLord", so
// their spelling has to match the art exactly.
const char* const skins[] = {"Default",      "TheYoungKing", "DarkLord",
                             "EmeraldSteel", "Ironclad",     "LordOfDwarves"};

// Numbering starts at zero: frames("Belt", 4) gives Belt_0 to Belt_3.
std::vector<std::string> frames(const std::string& clip, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(clip + "_" + std::to_string(i));
    return names;
}

// Every animated clip the scene plays, frame by frame.
std::vector<std::vector<std::string>> clips() {
    // ForgeOff_0 is absent because a single frame has nothing to differ from.
    std::vector<std::vector<std::string>> all = {frames("ForgeOn", 4), frames("Belt", 4)};
    for (const char* skin : skins) {
        all.push_back(frames(std::string("FM") + skin + "On", 6));
        all.push_back(frames(std::string("FM") + skin + "Off", 4));
    }
    for (int k = 0; k < 10; ++k) {
        all.push_back(frames("dwarf" + std::to_string(k) + "_walk", 4));
        all.push_back(frames("dwarf" + std::to_string(k) + "_dig", 4));
    }
    return all;
}

// The names, sizes and pivots the scene code relies on.
std::vector<Expected> contract() {
    std::vector<Expected> all = {
        {"ForgeOff_0", 32, 32, 16, 32},
        {"goldIngot", 9, 5, 4.5f, 2.5f},
        {"goldIngotInverted", 9, 5, 4.5f, 2.5f},
        {"goldBloodIngot", 9, 5, 4.5f, 2.5f},
        {"coffer", 24, 20, 12, 20},
        {"cart", 12, 8, 6, 0},
        {"trainHead", 14, 10, 7, 10},
        {"goldPile", 8, 4, 4, 4},
        {"nugget", 4, 4, 2, 2},
        {"mine", 14, 16, 7, 16},
        {"buyMarker", 14, 16, 7, 16},
        {"mineLocked", 14, 16, 7, 16},
        {"sky", 135, 64, 0, 64},
        {"surface", 135, 16, 0, 0},
        {"rockRow", 135, 28, 0, 0},
        {"rockBottom", 135, 32, 0, 0},
        {"hudBar", 135, 24, 0, 0},
        {"coin", 8, 8, 4, 4},
        {"windowPanel", 120, 100, 60, 50},
        {"buttonOn", 48, 16, 24, 8},
        {"buttonOff", 48, 16, 24, 8},
        {"buttonClose", 10, 10, 5, 5},
        {"buttonMenu", 14, 14, 7, 7},
        {"menuPanel", 110, 140, 55, 70},
        {"buttonWide", 80, 16, 40, 8},
    };
    for (const auto& f : frames("ForgeOn", 4)) all.push_back({f, 32, 32, 16, 32});
    for (const auto& f : frames("Belt", 4)) all.push_back({f, 72, 8, 0, 4});
    for (const char* skin : skins) {
        for (const auto& f : frames(std::string("FM") + skin + "On", 6)) all.push_back({f, 24, 24, 12, 24});
        for (const auto& f : frames(std::string("FM") + skin + "Off", 4)) all.push_back({f, 24, 24, 12, 24});
        all.push_back({std::string("FMIcon_") + skin, 16, 16, 8, 8});
        all.push_back({std::string("forgemaster") + skin + "-icon", 16, 16, 8, 8});
    }
    for (int k = 0; k < 10; ++k) {
        const std::string dwarf = "dwarf" + std::to_string(k);
        for (const auto& f : frames(dwarf + "_walk", 4)) all.push_back({f, 12, 12, 6, 12});
        for (const auto& f : frames(dwarf + "_dig", 4)) all.push_back({f, 12, 12, 6, 12});
        all.push_back({dwarf + "_portrait", 32, 32, 16, 16});
    }
    // Number glyphs come in two sizes, 6x8 and 9x12, under separate prefixes, so these 15
    // characters stand for 30 sprites.
    for (char c : std::string("0123456789KM.-:")) {
        all.push_back({std::string("glyph_") + c, 6, 8, 0, 8});
        all.push_back({std::string("glyphL_") + c, 9, 12, 0, 12});
    }
    for (char c : pixelFontCharacters) all.push_back({std::string("font_") + c, 5, 7, 0, 7});
    return all;
}

class ArtBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without this a sprite left by an earlier test could hide one that buildArt() no longer
        // makes.
        SpriteLibrary::clear();
        buildArt();
    }
};

TEST_F(ArtBookTest, EveryContractSpriteExistsWithItsSizeAndPivot) {
    for (const Expected& e : contract()) {
        SCOPED_TRACE(e.name);
        const Image* image = SpriteLibrary::find(e.name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, e.width);
        EXPECT_EQ(image->height, e.height);
        EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(e.width * e.height));
        EXPECT_FLOAT_EQ(image->pivotX, e.pivotX);
        EXPECT_FLOAT_EQ(image->pivotY, e.pivotY);
    }
    // The space has no sprite, so it must not be added to pixelFontCharacters either: the loop
    // above would then demand one.
    EXPECT_EQ(SpriteLibrary::find("font_ "), nullptr);
}

TEST_F(ArtBookTest, EveryVisiblePixelIsAPaletteColour) {
    for (const auto& [name, image] : SpriteLibrary::all()) {
        for (std::uint32_t p : image.pixels) {
            // The low byte is alpha. A fully transparent pixel is never seen, so its colour bits
            // may be anything.
            if ((p & 0xFFu) == 0) continue;
            // Setting alpha to FF on both sides compares the colour alone: 0xFF000080 counts as
            // 0xFF0000FF, so a translucent use of a palette colour passes.
            const bool known = std::any_of(pal::all.begin(), pal::all.end(),
                                           [&](std::uint32_t c) { return (c | 0xFFu) == (p | 0xFFu); });
            ASSERT_TRUE(known) << name << " uses 0x" << std::hex << p;
        }
    }
}

TEST_F(ArtBookTest, FontGlyphsAreWhiteSoTheRendererCanTintThem) {
    for (char c : pixelFontCharacters) {
        const Image* image = SpriteLibrary::find(std::string("font_") + c);
        ASSERT_NE(image, nullptr);
        int lit = 0;
        for (std::uint32_t p : image->pixels) {
            if ((p & 0xFFu) == 0) continue;
            // Alpha is compared too, unlike in the palette test, so a pixel that differs from
            // pal::white only in its alpha fails.
            EXPECT_EQ(p, pal::white) << c;
            ++lit;
        }
        // A blank glyph would skip every pixel above and pass unnoticed without this count.
        EXPECT_GT(lit, 0) << c;
    }
}

TEST_F(ArtBookTest, FramesOfEachClipDiffer) {
    for (const auto& clip : clips())
        for (std::size_t i = 0; i < clip.size(); ++i)
            for (std::size_t j = i + 1; j < clip.size(); ++j) {
                // Each frame is compared with all later ones, not just its neighbour, so a clip
                // cannot reuse a frame: six frames make 15 pairs.
                const Image* a = SpriteLibrary::find(clip[i]);
                const Image* b = SpriteLibrary::find(clip[j]);
                ASSERT_TRUE(a && b) << clip[i];
                EXPECT_NE(a->pixels, b->pixels) << clip[i] << " and " << clip[j];
            }
}

// The treads move two pixels a frame, so the fourth frame leads back into the first without a jump.
TEST_F(ArtBookTest, BeltTreadsLoop) {
    const int treadRows[] = {1, 2};
    for (int f = 0; f < 4; ++f) {
        const Image* now = SpriteLibrary::find("Belt_" + std::to_string(f));
        // The modulo pairs frame 3 with frame 0, which is the step that closes the loop. Four
        // steps of two pixels make eight, so the tread pattern has to repeat every eight pixels.
        const Image* next = SpriteLibrary::find("Belt_" + std::to_string((f + 1) % 4));
        ASSERT_TRUE(now && next);
        // On the 72 pixel belt x runs from 3 to 70 and x - 2 from 1 to 68, so the end columns 0
        // and 71 are never read and need not move with the treads.
        for (int y : treadRows)
            for (int x = 3; x < now->width - 1; ++x)
                EXPECT_EQ(next->at(x, y), now->at(x - 2, y)) << f << " " << x;
    }
}

// Rock rows are stacked without gaps: the shaft has to look the same on every line so it runs on unbroken.
TEST_F(ArtBookTest, ShaftRunsSeamlesslyThroughStackedRockRows) {
    const Image* row = SpriteLibrary::find("rockRow");
    ASSERT_NE(row, nullptr);
    for (int y = 1; y < row->height; ++y)
        for (int x = 4; x < 20; ++x) EXPECT_EQ(row->at(x, y), row->at(x, 0)) << x << "," << y;
}

TEST_F(ArtBookTest, BuildingTwiceChangesNothing) {
    const std::size_t count = SpriteLibrary::all().size();
    const Image* before = SpriteLibrary::find("dwarf3_dig_2");
    ASSERT_NE(before, nullptr);
    // This has to be a copy: the pointer leads into the library, and comparing through it after
    // the rebuild would compare the picture with itself.
    const std::vector<std::uint32_t> pixels = before->pixels;
    buildArt();
    EXPECT_EQ(SpriteLibrary::all().size(), count);
    // The address must stay the same as well, so that pointers taken from find() before a rebuild
    // still lead to the library's picture.
    EXPECT_EQ(SpriteLibrary::find("dwarf3_dig_2"), before);
    EXPECT_EQ(before->pixels, pixels);
}

}  // namespace
}  // namespace gf

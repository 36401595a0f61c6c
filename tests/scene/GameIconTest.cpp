/*
 * Builds the art, draws the game icon and checks its pixels: the size, the helmet copied from the
 * portrait, a clear corner, gold at the lower right and no colour from outside the palette.
 */
#include "scene/art/GameIcon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SpriteLibrary.h"
#include "scene/art/ArtBook.h"
#include "scene/art/Palette.h"

namespace gf {
namespace {

// The icon borrows sprites by name: a renamed sprite would leave a blank or half-painted icon.
TEST(GameIconTest, ThePortraitAndTheIngotsAreThereInThePalette) {
    // Has to run first, because the portrait is looked up by name below and its pointer is
    // dereferenced without a check.
    buildArt();
    const Image icon = gameIcon();
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    const Image& portrait = *SpriteLibrary::find("dwarf0_portrait");
    EXPECT_EQ(icon.at(16, 8), portrait.at(16, 8)) << "the dwarf's helmet";
    EXPECT_EQ(icon.at(0, 0), pal::none) << "the corners stay clear around the round medal";
    int gold = 0, foreign = 0;
    // Rows count downwards, so this is a corner 12 pixels wide and 10 high; at least 9 of its 120
    // pixels must be light gold.
    for (int y = 22; y < 32; ++y)
        for (int x = 20; x < 32; ++x) gold += icon.at(x, y) == pal::goldLight;
    for (std::uint32_t pixel : icon.pixels)
        if (pixel != pal::none && std::find(pal::all.begin(), pal::all.end(), pixel) == pal::all.end())
            ++foreign;
    EXPECT_GT(gold, 8) << "the ingot stack in the lower right corner";
    EXPECT_EQ(foreign, 0) << "colours from outside the palette";
}

}  // namespace
}  // namespace gf

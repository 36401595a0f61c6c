#include "kit/SpecialText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "ui/TextTester.h"

namespace gf {
namespace {

using Clips = std::vector<std::string>;

// Every clip shows one frame named after the clip, so a glyph's sprite tells which clip it plays.
std::shared_ptr<const ClipLibrary> glyphLibrary() {
    auto library = std::make_shared<ClipLibrary>();
    auto add = [&](const std::string& name) {
        SpriteClip& clip = (*library)[name];
        clip.name = name;
        clip.frames = {name};
    };
    add("X");
    for (char c : std::string("0123456789.-KM")) {
        add(std::string(1, c));
        add(std::string(1, c) + "L");
    }
    return library;
}

// A row of six glyphs under a text object that stands at world (11, 2) inside a moved parent, so that
// world and local placement cannot be mixed up. The first glyph sits off the text's origin.
class SpecialTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& parent = scene.CreateObject("Hud");
        parent.setPosition({10, 0, 0});
        GameObject& row = scene.CreateObject("Gold", &parent);
        row.setLocalPosition({1, 2, 0});
        text = &row.AddComponent<SpecialText>();
        auto library = glyphLibrary();
        for (int i = 0; i < 6; ++i) {
            GameObject& glyph = scene.CreateObject("Glyph" + std::to_string(i), &row);
            glyph.setLocalPosition({0.25f + 0.1f * static_cast<float>(i), 0.5f, 0});
            glyph.AddComponent<Sprite>();
            auto& animator = glyph.AddComponent<SpriteAnimator>();
            animator.library = library;
            text->sprites.push_back(&animator);
        }
        text->offsets = {{'0', 1.0f}, {'1', 1.0f}, {'5', 1.0f}, {'.', 0.5f}};
        text->largeOffsets = {{'1', 2.0f}, {'5', 2.0f}, {'.', 1.0f}};
        text->defaultOffset = 0.75f;
        text->defaultLargeOffset = 1.5f;
    }

    Clips shownClips() const {
        Clips clips;
        for (SpriteAnimator* glyph : text->sprites)
            clips.push_back(glyph->gameObject().GetComponent<Sprite>()->spriteName);
        return clips;
    }
    float glyphX(int i) const { return text->sprites[i]->gameObject().localPosition().x; }
    Vec3 rowPosition() const { return text->gameObject().position(); }

    Scene scene;
    SpecialText* text = nullptr;
};

struct LayoutCase {
    const char* name;
    std::string text;
    SpecialTextSize size;
    SpecialTextAlignment alignment;
    Clips clips;
    float rowX;  // the anchor is x = 11
};

TEST_F(SpecialTextTest, PicksClipsAndPlacesTheRowByAlignment) {
    using A = SpecialTextAlignment;
    using S = SpecialTextSize;
    const std::vector<LayoutCase> cases = {
        {"empty text blanks every glyph", "", S::Small, A::Right, {"X", "X", "X", "X", "X", "X"}, 11.0f},
        {"lower case is shown upper case", "1.5k", S::Small, A::Left, {"1", ".", "5", "K", "X", "X"}, 11.0f},
        {"large size appends L", "1.5k", S::Large, A::Left, {"1L", ".L", "5L", "KL", "X", "X"}, 11.0f},
        // 1 + 0.5 + 1: the last glyph's own advance counts.
        {"right alignment shifts by the full width",
         "1.5",
         S::Small,
         A::Right,
         {"1", ".", "5", "X", "X", "X"},
         11.0f - 2.5f},
        {"centred shifts by half",
         "1.5",
         S::Small,
         A::Centered,
         {"1", ".", "5", "X", "X", "X"},
         11.0f - 1.25f},
        {"large advances come from the large table",
         "1.5",
         S::Large,
         A::Right,
         {"1L", ".L", "5L", "X", "X", "X"},
         11.0f - 5.0f},
        // Only the six shown characters are counted in the width.
        {"overlong text is cut to the row",
         "1111111",
         S::Small,
         A::Right,
         {"1", "1", "1", "1", "1", "1"},
         11.0f - 6.0f},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        text->size = c.size;
        text->alignment = c.alignment;
        text->Set(c.text);
        EXPECT_EQ(shownClips(), c.clips);
        EXPECT_FLOAT_EQ(rowPosition().x, c.rowX);
        EXPECT_FLOAT_EQ(rowPosition().y, 2.0f);
    }
}

TEST_F(SpecialTextTest, EachGlyphStandsOneAdvanceAfterTheOneBeforeAndTheFirstNeverMoves) {
    text->Set("1.5k0");
    EXPECT_FLOAT_EQ(glyphX(0), 0.25f);
    EXPECT_FLOAT_EQ(glyphX(1), 0.25f + 1.0f);
    EXPECT_FLOAT_EQ(glyphX(2), 0.25f + 1.5f);
    EXPECT_FLOAT_EQ(glyphX(3), 0.25f + 2.5f);
    // "K" is not in the table: the default advance.
    EXPECT_FLOAT_EQ(glyphX(4), 0.25f + 3.25f);
    EXPECT_FLOAT_EQ(text->sprites[4]->gameObject().localPosition().y, 0.5f);
    // The glyph after the last shown one is blanked and left where it was.
    EXPECT_FLOAT_EQ(glyphX(5), 0.25f + 0.5f);
}

TEST_F(SpecialTextTest, RepeatedSetsLeaveNoStaleGlyphAndDoNotDrift) {
    text->alignment = SpecialTextAlignment::Right;
    text->Set("1550");
    text->Set("15");
    EXPECT_EQ(shownClips(), (Clips{"1", "5", "X", "X", "X", "X"}));
    EXPECT_FLOAT_EQ(rowPosition().x, 11.0f - 2.0f);
    text->Set("15");
    EXPECT_FLOAT_EQ(rowPosition().x, 11.0f - 2.0f);
}

TEST_F(SpecialTextTest, AdvancesAreLookedUpAfterUpperCasingFirstMatchFirst) {
    text->offsets = {{'K', 0.4f}, {'K', 0.9f}};
    text->alignment = SpecialTextAlignment::Right;
    text->Set("k");
    EXPECT_FLOAT_EQ(rowPosition().x, 11.0f - 0.4f);
    EXPECT_FLOAT_EQ(text->GetOffset('M'), 0.75f);
    text->size = SpecialTextSize::Large;
    EXPECT_FLOAT_EQ(text->GetOffset('K'), 1.5f);
}

// The text tester shows its string on the first frame, even an empty one, and again only when edited.
TEST_F(SpecialTextTest, TextTesterSetsOnlyWhenTheStringChanges) {
    auto& tester = scene.CreateObject("Tester").AddComponent<TextTester>();
    tester.text = text;
    for (SpriteAnimator* glyph : text->sprites) glyph->Play("1");
    scene.Step(0.1f);
    EXPECT_EQ(shownClips(), (Clips{"X", "X", "X", "X", "X", "X"}));

    tester.test = "1.5";
    scene.Step(0.1f);
    EXPECT_EQ(shownClips(), (Clips{"1", ".", "5", "X", "X", "X"}));

    // A glyph changed behind the tester's back stays so while the string is unchanged.
    text->sprites[0]->Play("M");
    scene.Step(0.1f);
    EXPECT_EQ(shownClips()[0], "M");

    tester.test = "-5";
    scene.Step(0.1f);
    EXPECT_EQ(shownClips(), (Clips{"-", "5", "X", "X", "X", "X"}));
}

}  // namespace
}  // namespace gf

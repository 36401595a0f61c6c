#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace gf {
namespace {

// At pixel scale 1 a character advances 0.375 units and n characters are 0.375 n - 0.0625 wide.
TEST(TextLabelTest, LinesBreakAtNewlinesAndWrapAtTheLastSpaceThatFits) {
    struct Case {
        std::string text;
        float wrapWidth;
        int maxChars;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"BUY FOR\n$2.4K", 0, 32, {"BUY FOR", "$2.4K"}},
        {"CARRIES SIX NUGGETS", 0, 32, {"CARRIES SIX NUGGETS"}},
        {"CARRIES SIX NUGGETS", 3.0f, 32, {"CARRIES", "SIX", "NUGGETS"}},
        {"CARRIES SIX NUGGETS", 4.5f, 32, {"CARRIES SIX", "NUGGETS"}},
        {"ABCD EFG HI", 2.9375f, 32, {"ABCD EFG", "HI"}},       // exactly the width fits
        {"ABCDEFGHIJKL MN", 1.0f, 32, {"ABCDEFGHIJKL", "MN"}},  // a word too wide keeps its own line
        {"A B\nC", 100, 32, {"A B", "C"}},
        {"A\n", 0, 32, {"A", ""}},
        {"", 3.0f, 32, {""}},
        {"HELLO WORLD", 0, 5, {"HELLO"}},  // the character limit comes first
    };
    for (const Case& c : cases) {
        TextLabel label;
        label.text = c.text;
        label.wrapWidth = c.wrapWidth;
        label.maxChars = c.maxChars;
        EXPECT_EQ(label.lines(), c.lines) << c.text << " at " << c.wrapWidth;
    }
}

}  // namespace
}  // namespace gf

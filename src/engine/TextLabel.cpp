/*
 * Measures and lays out label text in world units, converting font pixels through the label's
 * scale and the sprite library's pixels per unit. The text is first cut to the character limit,
 * then split at line breaks, and each paragraph is wrapped by words when a wrap width is set.
 */
#include <string_view>

#include "engine/Sprite.h"
#include "engine/SpriteLibrary.h"

namespace gf {

float TextLabel::characterAdvance() const {
    return fontAdvance * pixelScale / SpriteLibrary::pixelsPerUnit;
}

float TextLabel::lineHeight() const {
    return lineAdvance * pixelScale / SpriteLibrary::pixelsPerUnit;
}

std::vector<std::string> TextLabel::lines() const {
    const std::string shown = shownText();
    const float advance = characterAdvance();
    // The blank after a line's last character is not part of its width.
    auto fits = [&](std::size_t characters) {
        // At scale 1, five characters take 5 * 6 - 1 = 29 pixels, or 1.8125 units, and six take
        // 35, or 2.1875. With a wrap width of 2, "ab cd ef" therefore becomes "ab cd" and "ef".
        return static_cast<float>(characters) * advance -
                   fontSpacing * pixelScale / SpriteLibrary::pixelsPerUnit <=
               wrapWidth;
    };
    std::vector<std::string> result;
    std::string_view rest = shown;
    while (true) {
        const std::size_t breakAt = rest.find('\n');
        std::string_view paragraph = rest.substr(0, breakAt);
        if (wrapWidth <= 0) {
            result.emplace_back(paragraph);
        } else {
            // Greedy by words; a word wider than the whole width keeps a line to itself.
            std::string line;
            std::size_t start = 0;
            while (start <= paragraph.size()) {
                // The last word has no space after it; the min turns npos into the paragraph's
                // end, so that end + 1 cannot wrap round to 0 and the loop finishes.
                const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
                const std::string_view word = paragraph.substr(start, end - start);
                if (line.empty() || fits(line.size() + 1 + word.size())) {
                    if (!line.empty()) line += ' ';
                    line += word;
                } else {
                    result.push_back(std::move(line));
                    line.assign(word);
                }
                start = end + 1;
            }
            result.push_back(std::move(line));
        }
        if (breakAt == std::string_view::npos) break;
        rest.remove_prefix(breakAt + 1);
    }
    return result;
}

}  // namespace gf

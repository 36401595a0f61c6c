#pragma once

#include <string_view>

namespace gf {

// The text-label font: one white 5 x 7 sprite "font_<c>" per character, tinted by the renderer.
// Labels are upper case; a space has no sprite and just advances.
constexpr int pixelFontAdvance() {
    return 6;
}
constexpr int pixelFontHeight() {
    return 7;
}
constexpr std::string_view pixelFontCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:/-+$%!?'()&*=#>";

void buildPixelFont();

}  // namespace gf

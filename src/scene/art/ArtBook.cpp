#include "scene/art/ArtBook.h"

#include "engine/SpriteLibrary.h"
#include "scene/art/ArtSections.h"
#include "scene/art/PixelFont.h"

namespace gf {

void buildArt() {
    // The font is painted last, so its final glyph marks a library that already holds everything.
    if (SpriteLibrary::find("font_#")) return;
    buildDwarfArt();
    buildDwarfPortraits();
    buildForgeMasterArt();
    buildForgeArt();
    buildBeltArt();
    buildTrainArt();
    buildMineArt();
    buildWorldArt();
    buildUiArt();
    buildBoostArt();
    buildCardArt();
    buildGlyphArt();
    buildPixelFont();
}

}  // namespace gf

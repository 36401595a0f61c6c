/*
 * Each frame the last selected entry that has a line supplies the text; the label is written only
 * when it differs.
 */
#include "shop/PickedSkinLine.h"

#include "engine/Sprite.h"
#include "shop/ForgeMasterSkin.h"

namespace gf {

void PickedSkinLine::Update(float) {
    std::string line;
    for (std::size_t i = 0; i < skins.size() && i < lines.size(); ++i)
        if (skins[i]->isSelected()) line = lines[i];
    if (label->text != line) label->text = line;
}

}  // namespace gf

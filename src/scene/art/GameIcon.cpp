#include "scene/art/GameIcon.h"

#include "engine/SpriteLibrary.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace gf {

namespace {

constexpr int iconSize = 32;

Canvas fromSprite(const std::string& name) {
    const Image* image = SpriteLibrary::find(name);
    Canvas canvas(image ? image->width : 0, image ? image->height : 0);
    if (image)
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) canvas.set(x, y, image->at(x, y));
    return canvas;
}

}  // namespace

Image gameIcon() {
    Canvas icon(iconSize, iconSize);
    icon.paste(fromSprite("dwarf0_portrait"), 0, 0);
    // Two ingots stacked over the medal's rim: what the dwarf digs for, readable even at 32 pixels.
    Canvas stack(12, 11);
    const Canvas ingot = fromSprite("goldIngot");
    stack.paste(ingot, 1, 5);
    stack.paste(ingot, 2, 1);
    stack.outline(pal::ink);
    icon.paste(stack, iconSize - stack.width(), iconSize - stack.height());
    return icon.image(iconSize / 2.0f, iconSize / 2.0f);
}

}  // namespace gf

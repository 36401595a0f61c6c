// Paints the game's icon at the sizes desktops ask for: make_icons FOLDER SIZE...; each size S is written
// to FOLDER/SxS/goldforge.png, the layout of an icon theme's apps folders.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "platform/PngFile.h"
#include "scene/art/ArtBook.h"
#include "scene/art/GameIcon.h"

namespace {

// Whole multiples only: pixel art stays crisp when every art pixel becomes a square of screen pixels.
gf::Image scaledUp(const gf::Image& art, int factor) {
    gf::Image big(art.width * factor, art.height * factor);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.at(x, y) = art.at(x / factor, y / factor);
    return big;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons FOLDER SIZE...\n");
        return 2;
    }
    gf::buildArt();
    const gf::Image icon = gf::gameIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        if (size <= 0 || size % icon.width != 0) {
            std::fprintf(stderr, "make_icons: %s is not a multiple of %d\n", argv[i], icon.width);
            return 2;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / name;
        std::filesystem::create_directories(folder);
        std::string error;
        if (!gf::writePng(scaledUp(icon, size / icon.width), gf::OutputFile(folder / "goldforge.png"),
                          error)) {
            std::fprintf(stderr, "make_icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

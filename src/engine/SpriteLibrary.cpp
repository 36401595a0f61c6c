/*
 * Keeps the pictures in one map, built on first use so that it exists for whichever caller comes
 * first.
 */
#include "engine/SpriteLibrary.h"

namespace gf {

namespace {
std::map<std::string, Image>& images() {
    static std::map<std::string, Image> library;
    return library;
}
}  // namespace

void SpriteLibrary::add(const std::string& name, Image image) {
    // A name added again replaces its picture.
    images()[name] = std::move(image);
}

const Image* SpriteLibrary::find(const std::string& name) {
    auto it = images().find(name);
    return it == images().end() ? nullptr : &it->second;
}

const std::map<std::string, Image>& SpriteLibrary::all() {
    return images();
}

void SpriteLibrary::clear() {
    images().clear();
}

}  // namespace gf

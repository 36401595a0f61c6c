/*
 * Keeps the sounds in one map, built on first use so that it exists for whichever caller comes
 * first.
 */
#include "engine/SoundLibrary.h"

namespace gf {

namespace {
std::map<std::string, Sound>& sounds() {
    static std::map<std::string, Sound> library;
    return library;
}
}  // namespace

void SoundLibrary::add(const std::string& name, Sound sound) {
    // A name added again replaces its sound.
    sounds()[name] = std::move(sound);
}

const Sound* SoundLibrary::find(const std::string& name) {
    auto it = sounds().find(name);
    return it == sounds().end() ? nullptr : &it->second;
}

const std::map<std::string, Sound>& SoundLibrary::all() {
    return sounds();
}

void SoundLibrary::clear() {
    sounds().clear();
}

}  // namespace gf

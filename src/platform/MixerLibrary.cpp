/*
 * Opens the SDL_mixer shared library at run time and fills a table of function pointers from it,
 * all or nothing. The table is built on the first request, and later requests get that same
 * result, a failure included.
 */
#include "platform/MixerLibrary.h"

#include <SDL.h>

#include <optional>

namespace gf {

namespace {

// What every SDL_mixer 2 installs on Linux.
constexpr const char* fileName = "libSDL2_mixer-2.0.so.0";

// Function is deduced from the table's field, so the cast gives the symbol the type that field
// declares.
template <class Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> load() {
    void* library = SDL_LoadObject(fileName);
    if (!library) return std::nullopt;
    MixerLibrary mix;
    // The chain stops at the first missing function and leaves the later fields unset, so a
    // partial table is never handed out.
    const bool complete = resolve(library, "Mix_OpenAudioDevice", mix.openAudioDevice) &&
                          resolve(library, "Mix_QuerySpec", mix.querySpec) &&
                          resolve(library, "Mix_AllocateChannels", mix.allocateChannels) &&
                          resolve(library, "Mix_SetPostMix", mix.setPostMix) &&
                          resolve(library, "Mix_HaltChannel", mix.haltChannel) &&
                          resolve(library, "Mix_CloseAudio", mix.closeAudio) &&
                          resolve(library, "Mix_QuickLoad_RAW", mix.quickLoadRaw) &&
                          resolve(library, "Mix_FreeChunk", mix.freeChunk) &&
                          resolve(library, "Mix_GroupAvailable", mix.groupAvailable) &&
                          resolve(library, "Mix_GroupOldest", mix.groupOldest) &&
                          resolve(library, "Mix_Volume", mix.volume) &&
                          resolve(library, "Mix_PlayChannelTimed", mix.playChannelTimed);
    if (!complete) {
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    return mix;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    // C++ runs this initialisation once even when threads race here; an empty result is not tried
    // again.
    static const std::optional<MixerLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace gf

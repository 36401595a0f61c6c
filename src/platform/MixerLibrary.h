#pragma once

#include <SDL_mixer.h>

namespace gf {

// The SDL_mixer functions the game calls, from the library loaded when the sound first opens rather
// than with the program. Linked in, it brought some thirty libraries (decoders of formats the game
// never plays: its sounds are raw samples), whose loading took a tenth of the time to the first frame.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_SetPostMix) setPostMix;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_GroupOldest) groupOldest;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;

    // Loads the library on the first call, from any thread, and keeps it for the process's life. Null
    // when it or one of its functions is missing; SDL_GetError() then says why.
    static const MixerLibrary* get();
};

}  // namespace gf

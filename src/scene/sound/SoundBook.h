#pragma once

namespace gf {

// Synthesises every sound effect of the game into the SoundLibrary, under the names the sound player
// asks for. Sounds already in the library are kept, so a second call costs nothing.
void buildSounds();

}  // namespace gf

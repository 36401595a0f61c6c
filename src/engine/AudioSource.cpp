/*
 * Counts each request, even with no sink to play it.
 */
#include "engine/AudioSource.h"

namespace gf {

void AudioOutput::play(const std::string& sound, float volume) {
    ++_plays;
    if (_sink) _sink(sound, volume);
}

}  // namespace gf

/*
 * Routes each sound to the sink of the calling thread's world; with an empty sink, the sound is
 * dropped.
 */
#include "engine/AudioSource.h"

#include "engine/World.h"

namespace gf {

void AudioOutput::setSink(Sink sink) {
    World::current().audioSink = std::move(sink);
}

void AudioOutput::play(const std::string& sound, float volume) {
    World& world = World::current();
    if (world.audioSink) world.audioSink(sound, volume);
}

AudioOutput::Sink& AudioOutput::sink() {
    return World::current().audioSink;
}

}  // namespace gf

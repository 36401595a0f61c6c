#include "platform/SdlAudio.h"

#include <cmath>
#include <cstring>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SoundLibrary.h"

namespace gf {

namespace {

// Opened for a moment only: it is the mixer that plays.
bool defaultOutputOpens() {
    SDL_AudioSpec wanted{};
    wanted.freq = SdlAudio::frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = SdlAudio::channels;
    wanted.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
}

}  // namespace

bool SdlAudio::findOutput() {
    if (_subsystem) return _outputFound;
    if (!_alsaLines) _alsaLines.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("[SdlAudio] No audio device, the game is silent: ") + SDL_GetError());
        return false;
    }
    _subsystem = true;
    // A listed device is taken on trust, since closing a trial one waits out a buffer. A system that
    // lists none may still have a default output, so that one is tried.
    _outputFound = SDL_GetNumAudioDevices(0) > 0 || defaultOutputOpens();
    if (!_outputFound)
        Log::info(std::string("[SdlAudio] No audio device, the game is silent: ") + SDL_GetError());
    return _outputFound;
}

bool SdlAudio::open() {
    if (_open) return true;
    if (!findOutput()) return false;
    _mix = MixerLibrary::get();
    if (!_mix) {
        Log::info(std::string("[SdlAudio] No sound library, the game is silent: ") + SDL_GetError());
        return false;
    }
    // No format changes allowed: the chunks are raw PCM made for exactly this format.
    if (_mix->openAudioDevice(frequency, AUDIO_S16SYS, channels, 1024, nullptr, 0) != 0) {
        // The subsystem stays up until close(): shutting a failed one down takes a tenth of a second,
        // which would be a stall in the middle of play.
        Log::info(std::string("[SdlAudio] No audio device, the game is silent: ") + SDL_GetError());
        return false;
    }
    _open = true;
    int openedFrequency = 0, openedChannels = 0;
    Uint16 openedFormat = 0;
    if (_mix->querySpec(&openedFrequency, &openedFormat, &openedChannels) == 0 ||
        openedFrequency != frequency || openedFormat != AUDIO_S16SYS || openedChannels != channels) {
        Log::warning("[SdlAudio] The audio device runs another format than asked for, the game is silent");
        close();
        return false;
    }
    static_assert(channels == 1, "the line says mono");
    Log::info(std::string("[SdlAudio] Audio device: the default output of ") + SDL_GetCurrentAudioDriver() +
              ", " + std::to_string(frequency) + " Hz, mono");
    _mix->allocateChannels(mixChannels);
    _limiter = std::make_unique<MixLimiter>(frequency, channels, outputGain, outputCeilingDb);
    _silence = SilenceWatch(frequency, channels);
    _mix->setPostMix(&SdlAudio::limitOutput, this);
    for (const auto& [name, sound] : SoundLibrary::all()) clip(name);
    AudioOutput::setSink([this](const std::string& name, float volume) { play(name, volume); });
    return true;
}

void SdlAudio::close() {
    if (_open) {
        AudioOutput::setSink(nullptr);
        _mix->haltChannel(-1);
        _mix->setPostMix(nullptr, nullptr);
        for (auto& [name, c] : _clips) _mix->freeChunk(c.chunk);
        _clips.clear();
        _mix->closeAudio();
        _limiter.reset();
        _open = false;
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }
    _alsaLines.reset();
}

const SdlAudio::Clip* SdlAudio::clip(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) return &it->second;
    const Sound* sound = SoundLibrary::find(name);
    if (!sound || sound->samples.empty()) return nullptr;

    const auto bytes = static_cast<int>(sound->samples.size() * sizeof(std::int16_t));
    Clip made;
    if (sound->sampleRate == frequency) {
        // Already in the device's format, and the library keeps its sounds for the process's life: the
        // chunk plays straight from them rather than from a copy. The mixer only reads its chunks.
        made.chunk = _mix->quickLoadRaw(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound->samples.data())),
                                        static_cast<Uint32>(bytes));
    } else {
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sound->sampleRate, AUDIO_S16SYS, channels, frequency) <
            0) {
            Log::warning("[SdlAudio] Sound " + name + " cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        made.pcm.resize(static_cast<std::size_t>(bytes) * convert.len_mult);
        std::memcpy(made.pcm.data(), sound->samples.data(), static_cast<std::size_t>(bytes));
        convert.buf = made.pcm.data();
        convert.len = bytes;
        if (SDL_ConvertAudio(&convert) != 0) {
            Log::warning("[SdlAudio] Sound " + name + " cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        made.pcm.resize(static_cast<std::size_t>(convert.len_cvt));
        made.chunk = _mix->quickLoadRaw(made.pcm.data(), static_cast<Uint32>(made.pcm.size()));
    }
    if (!made.chunk) return nullptr;
    return &_clips.emplace(name, std::move(made)).first->second;
}

// Runs on the sound device's thread, after the mixer.
void SdlAudio::limitOutput(void* audio, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlAudio*>(audio);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int count = bytes / static_cast<int>(sizeof(std::int16_t));
    if (!self._silence.mayPass(samples, count)) self._limiter->process(samples, count);
}

// The volume is clamped to 0..1 and halved for headroom, so full volume becomes 1 * 0.5 * 128 =
// 64.
void SdlAudio::play(const std::string& name, float volume) {
    if (!_open) return;
    const Clip* c = clip(name);
    if (!c) return;
    int channel = _mix->groupAvailable(-1);
    if (channel < 0) {
        channel = _mix->groupOldest(-1);
        if (channel < 0) return;
        _mix->haltChannel(channel);
    }
    // The volume goes on before the sound starts, or its first samples would play at the last one's level.
    _mix->volume(channel, static_cast<int>(std::lround(clamp01(volume) * mixHeadroom * MIX_MAX_VOLUME)));
    // Zero loops plays the clip once; -1 sets no time limit.
    _mix->playChannelTimed(channel, c->chunk, 0, -1);
}

}  // namespace gf

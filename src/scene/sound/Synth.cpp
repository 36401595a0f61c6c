#include "scene/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scene/sound/BandPass.h"
#include "scene/sound/Loudness.h"

namespace gf {

namespace {

constexpr float kRate = static_cast<float>(Synth::kSampleRate);
constexpr float kHighestHz = 0.45f * kRate;
// e^-9.2 is about -80 dB: past that point a voice adds nothing a listener could hear.
constexpr float kAudibleDecays = 9.2f;
// Voices are rendered in whole blocks of this many samples, with no sample waiting on the one before
// it, so the inner loops have a fixed length the compiler can vectorise. Glides retune once per
// block, far finer than the ear follows.
constexpr int kBlock = 16;

int toSamples(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

// Walks an envelope a block at a time. The fall multiplies by fixed factors rather than calling
// exp() for every sample.
class EnvelopeWalk {
  public:
    explicit EnvelopeWalk(Envelope env)
        : _attackEnd(std::max(1, toSamples(env.attack))),
          _holdEnd(_attackEnd + toSamples(env.hold)),
          _length(_holdEnd + toSamples(env.decay * kAudibleDecays)),
          _decaySamples(env.decay * kRate) {
        for (int k = 0; k <= kBlock; ++k) _fallPowers[k] = std::exp(-static_cast<float>(k) / _decaySamples);
    }

    int length() const { return _length; }

    void nextBlock(std::array<float, kBlock>& levels) {
        if (_index >= _holdEnd) {
            for (int k = 0; k < kBlock; ++k) levels[k] = _fallLevel * _fallPowers[k];
            _fallLevel *= _fallPowers[kBlock];
        } else {
            for (int k = 0; k < kBlock; ++k) levels[k] = levelAt(_index + k);
            _fallLevel = levelAt(_index + kBlock);
        }
        _index += kBlock;
    }

  private:
    float levelAt(int index) const {
        if (index < _attackEnd) return static_cast<float>(index) / static_cast<float>(_attackEnd);
        if (index < _holdEnd) return 1.0f;
        return std::exp(-static_cast<float>(index - _holdEnd) / _decaySamples);
    }

    int _attackEnd;
    int _holdEnd;
    int _length;
    float _decaySamples;
    std::array<float, kBlock + 1> _fallPowers{};
    float _fallLevel = 1.0f;
    int _index = 0;
};

float glideAt(Glide glide, int sample) {
    const int steps = toSamples(glide.seconds);
    if (sample >= steps) return glide.to;
    return glide.from *
           std::pow(glide.to / glide.from, static_cast<float>(sample) / static_cast<float>(steps));
}

// Rotations by 0, 1, ... kBlock samples' worth of phase at one frequency: sample k of a block is the
// block's starting phasor turned by rotation k, and the next block starts turned by kBlock. A phasor
// costs a few multiplies per sample where sin() would cost a library call.
struct BlockRotations {
    std::array<float, kBlock + 1> re{};
    std::array<float, kBlock + 1> im{};

    explicit BlockRotations(float hz) {
        const double turn = 2.0 * std::numbers::pi * hz / kRate;
        const double stepRe = std::cos(turn), stepIm = std::sin(turn);
        double r = 1.0, i = 0.0;
        for (int k = 0; k <= kBlock; ++k) {
            re[k] = static_cast<float>(r);
            im[k] = static_cast<float>(i);
            const double nextR = r * stepRe - i * stepIm;
            i = r * stepIm + i * stepRe;
            r = nextR;
        }
    }
};

}  // namespace

// The mix runs one block past the sound's end, so that a voice's last block always fits.
Synth::Synth(float seconds, std::uint32_t noiseSeed)
    : _length(toSamples(seconds)), _mix(_length + kBlock, 0.0f), _noise(noiseSeed) {}

void Synth::addSine(float start, float hz, float amp, Envelope env) {
    addSine(start, {hz, hz, 0.0f}, amp, env);
}

void Synth::addSine(float start, Glide pitch, float amp, Envelope env) {
    // Partials above this would fold back as unrelated low tones.
    if (std::max(pitch.from, pitch.to) >= kHighestHz) return;
    EnvelopeWalk envelope(env);
    const int first = toSamples(start);
    const int last = std::min(_length, first + envelope.length());
    const bool gliding = pitch.from != pitch.to;
    BlockRotations rotations(pitch.from);
    std::array<float, kBlock> levels{};
    float re = 1.0f, im = 0.0f;
    for (int block = first; block < last; block += kBlock) {
        if (gliding) rotations = BlockRotations(glideAt(pitch, block - first));
        envelope.nextBlock(levels);
        float* out = _mix.data() + block;
        for (int k = 0; k < kBlock; ++k)
            out[k] += amp * levels[k] * (re * rotations.im[k] + im * rotations.re[k]);
        const float nextRe = re * rotations.re[kBlock] - im * rotations.im[kBlock];
        im = re * rotations.im[kBlock] + im * rotations.re[kBlock];
        re = nextRe;
    }
}

void Synth::addNote(float start, float hz, float amp, Envelope env, std::span<const float> harmonics) {
    for (std::size_t n = 0; n < harmonics.size(); ++n) {
        addSine(start, hz * static_cast<float>(n + 1), amp * harmonics[n], env);
    }
}

void Synth::addNoise(float start, float centreHz, float q, float amp, Envelope env) {
    addNoise(start, {centreHz, centreHz, 0.0f}, q, amp, env);
}

void Synth::addNoise(float start, Glide centre, float q, float amp, Envelope env) {
    EnvelopeWalk envelope(env);
    BandPass filter(kRate, q);
    std::array<float, kBlock> levels{};
    const int first = toSamples(start);
    const int last = std::min(_length, first + envelope.length());
    for (int block = first; block < last; block += kBlock) {
        filter.setCentre(glideAt(centre, block - first));
        envelope.nextBlock(levels);
        float* out = _mix.data() + block;
        for (int k = 0; k < kBlock; ++k) out[k] += amp * levels[k] * filter.process(_noise.next());
    }
}

Sound Synth::finish(float loudnessLufs, float fadeOutSeconds) {
    const int fadeIn = std::min(_length, toSamples(0.001f));
    for (int i = 0; i < fadeIn; ++i) _mix[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    const int fadeOut = std::min(_length, toSamples(fadeOutSeconds));
    for (int i = 0; i < fadeOut; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(fadeOut);
        _mix[_length - fadeOut + i] *= 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * t);
    }

    const std::span<const float> mix(_mix.data(), static_cast<std::size_t>(_length));
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    const float loudness = loudestMomentaryLufs(mix, kSampleRate);
    float gain = 0.0f;
    if (peak > 0.0f && std::isfinite(loudness)) {
        const float toLoudness = std::pow(10.0f, (loudnessLufs - loudness) / 20.0f);
        const float toCeiling = std::pow(10.0f, kPeakCeilingDb / 20.0f) / peak;
        gain = std::min(toLoudness, toCeiling) * 32767.0f;
    }

    Sound sound;
    sound.sampleRate = kSampleRate;
    sound.samples.resize(_length);
    for (int i = 0; i < _length; ++i) {
        const float level = _mix[i] * gain;
        sound.samples[i] = static_cast<std::int16_t>(std::lrint(level));
    }
    return sound;
}

}  // namespace gf

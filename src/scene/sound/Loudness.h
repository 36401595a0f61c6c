#pragma once

#include <span>

namespace gf {

// How loud a short effect sounds, in LUFS: the K-weighted mean square of the loudest 400 ms window
// over the sound padded with silence (the momentary loudness of broadcast metering, taken at its
// maximum). Our effects are mostly shorter than one window, so the gated programme loudness would
// have nothing to measure. Samples are mono, full scale at +-1.
float loudestMomentaryLufs(std::span<const float> samples, int sampleRate);

// The share of a sound's power below or above a frequency, through a second-order filter: a coarse
// look at how dark or thin it is.
float powerShareBelow(std::span<const float> samples, int sampleRate, float hz);
float powerShareAbove(std::span<const float> samples, int sampleRate, float hz);

}  // namespace gf

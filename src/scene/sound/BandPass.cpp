/*
 * Turns a centre frequency into coefficients that process applies sample by sample; before the
 * first setCentre they are zero and the output is silent.
 */
#include "scene/sound/BandPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gf {

BandPass::BandPass(float sampleRate, float q) : _sampleRate(sampleRate), _k(1.0f / q) {}

void BandPass::setCentre(float hz) {
    // The tangent below runs to infinity at half the sample rate, hence the cap.
    const float nyquistSafe = std::min(hz, 0.45f * _sampleRate);
    const float g = std::tan(std::numbers::pi_v<float> * nyquistSafe / _sampleRate);
    _a1 = 1.0f / (1.0f + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

float BandPass::process(float in) {
    const float v3 = in - _ic2;
    const float v1 = _a1 * _ic1 + _a2 * v3;
    const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0f * v1 - _ic1;
    _ic2 = 2.0f * v2 - _ic2;
    return _k * v1;
}

}  // namespace gf

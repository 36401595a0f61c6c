/*
 * Works out low-pass and high-pass coefficients and hands them unscaled to the constructor, which
 * divides by a0 so that process needs no division.
 */
#include "scene/sound/Biquad.h"

#include <cmath>
#include <numbers>

namespace gf {

namespace {
struct Angle {
    double cosW, alpha;
    Angle(float sampleRate, float hz, float q) {
        const double w = 2.0 * std::numbers::pi * hz / sampleRate;
        cosW = std::cos(w);
        alpha = std::sin(w) / (2.0 * q);
    }
};
}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}

Biquad Biquad::lowPass(float sampleRate, float hz, float q) {
    const Angle a(sampleRate, hz, q);
    // Numerator and denominator both sum to 2 * (1 - cosW), so a steady input settles at gain 1.
    return {(1 - a.cosW) / 2, 1 - a.cosW, (1 - a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha};
}

Biquad Biquad::highPass(float sampleRate, float hz, float q) {
    const Angle a(sampleRate, hz, q);
    // Here the numerator sums to zero, so a steady input dies away.
    return {(1 + a.cosW) / 2, -(1 + a.cosW), (1 + a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha};
}

}  // namespace gf

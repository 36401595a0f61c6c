#pragma once

namespace gf {

// A second-order filter section (direct form I), designed from the usual analogue prototypes through the
// bilinear transform.
class Biquad {
  public:
    static Biquad lowPass(float sampleRate, float hz, float q);
    static Biquad highPass(float sampleRate, float hz, float q);
    // Coefficients as given, normalised by a0.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    float process(float in) {
        const double out = _b0 * in + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = in;
        _y2 = _y1;
        _y1 = out;
        return static_cast<float>(out);
    }

  private:
    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace gf

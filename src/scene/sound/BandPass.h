#pragma once

namespace gf {

// Band-pass filter with unity gain at its centre (topology-preserving state-variable form, which
// stays stable while the centre frequency moves).
class BandPass {
  public:
    BandPass(float sampleRate, float q);

    void setCentre(float hz);
    float process(float in);

  private:
    float _sampleRate;
    float _k;
    float _a1 = 0, _a2 = 0, _a3 = 0;
    float _ic1 = 0, _ic2 = 0;
};

}  // namespace gf

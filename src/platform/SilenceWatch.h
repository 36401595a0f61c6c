#pragma once

#include <cstdint>

namespace gf {

// Tells when the limiter may be left out of the mix: once the mix has been silent for two seconds, the
// limiter holds nothing and its gain has settled, so limiting more silence would give silence and
// change nothing. Most of an idle game's sound is such silence.
class SilenceWatch {
  public:
    SilenceWatch(int sampleRate, int channels) : _settled(2LL * sampleRate * channels) {}

    // Whether this buffer of samples may pass the limiter by: it is silent, and so was all the mix for
    // long enough before it.
    bool mayPass(const std::int16_t* samples, int count);

  private:
    long long _settled;
    long long _silentSamples = 0;
};

}  // namespace gf

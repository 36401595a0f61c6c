#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace gf {

// The peak between the samples too, found by 16 times oversampling with a long windowed sinc; only
// where neighbouring samples come within 6 dB of full scale, as nothing quieter can reach the ceiling.
inline double truePeakDb(const std::vector<std::int16_t>& samples) {
    constexpr int kPhases = 16, kSide = 32;
    static const std::vector<double> kernel = [] {
        std::vector<double> k;
        for (int phase = 0; phase < kPhases; ++phase)
            for (int tap = -kSide + 1; tap <= kSide; ++tap) {
                const double x = static_cast<double>(phase) / kPhases - tap;
                const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * x / kSide) +
                                      0.08 * std::cos(2 * std::numbers::pi * x / kSide);
                k.push_back(sinc * window);
            }
        return k;
    }();
    double peak = 0;
    for (std::size_t i = kSide; i + kSide < samples.size(); ++i) {
        const double here = std::abs(samples[i]) / 32768.0, after = std::abs(samples[i + 1]) / 32768.0;
        peak = std::max(peak, here);
        if (std::max(here, after) < 0.5) continue;
        for (int phase = 1; phase < kPhases; ++phase) {
            const double* taps = &kernel[static_cast<std::size_t>(phase * 2 * kSide)];
            double value = 0;
            for (int k = 0; k < 2 * kSide; ++k) value += samples[i + k + 1 - kSide] * taps[k];
            peak = std::max(peak, std::abs(value) / 32768.0);
        }
    }
    return 20 * std::log10(peak);
}

}  // namespace gf

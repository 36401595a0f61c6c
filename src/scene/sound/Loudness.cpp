/*
 * Measures sounds by running them through second-order filters and summing the squared output. The
 * loudness path chains two weighting filters, keeps a running total of power and slides a window
 * over it, while the share functions divide filtered power by unfiltered power. Each call builds
 * its own filters, so no state carries over between sounds.
 */
#include "scene/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "scene/sound/Biquad.h"

namespace gf {

namespace {
constexpr double kWindowSeconds = 0.4;
constexpr double kHopSeconds = 0.001;

// The two stages of the loudness weighting, a shelf that lifts the highs as the head does and a
// high-pass that drops the deep lows, designed for any sample rate from their analogue prototypes.
Biquad weightingShelf(double rate) {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    return {vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k,
            1 + k / q + k * k,       2 * (k * k - 1),  1 - k / q + k * k};
}

Biquad weightingHighPass(double rate) {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    return {1, -2, 1, 1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k};
}

// The filter is taken by value because process changes its delay state.
double powerThrough(std::span<const float> samples, Biquad filter) {
    double sum = 0;
    for (float s : samples) {
        const double y = filter.process(s);
        sum += y * y;
    }
    return sum;
}

double powerOf(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return sum;
}
}  // namespace

float loudestMomentaryLufs(std::span<const float> samples, int sampleRate) {
    Biquad shelf = weightingShelf(sampleRate);
    Biquad rumble = weightingHighPass(sampleRate);
    const auto n = static_cast<std::ptrdiff_t>(samples.size());
    // Entry i holds the weighted power of the first i samples, so a window's sum is one
    // subtraction however long the window is.
    std::vector<double> prefix(samples.size() + 1, 0.0);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const double y = rumble.process(shelf.process(samples[static_cast<std::size_t>(i)]));
        prefix[static_cast<std::size_t>(i + 1)] = prefix[static_cast<std::size_t>(i)] + y * y;
    }
    const auto window = static_cast<std::ptrdiff_t>(std::lround(kWindowSeconds * sampleRate));
    // Below 500 Hz the hop would round to 0 and the loop would never advance.
    const auto hop = std::max<std::ptrdiff_t>(1, std::lround(kHopSeconds * sampleRate));
    double loudest = 0;
    // Windows may hang over either end, and clamping makes the overhang count as silence. At 48000
    // Hz the window is 19200 samples, so the first start, -19199, covers sample 0 alone.
    for (std::ptrdiff_t start = 1 - window; start < n; start += hop) {
        const auto from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, start));
        const auto to = static_cast<std::size_t>(std::min(n, start + window));
        loudest = std::max(loudest, prefix[to] - prefix[from]);
    }
    if (loudest <= 0) return -std::numeric_limits<float>::infinity();
    // Dividing by the full window, not by the samples inside it, makes a steady 0.1 s sound read
    // about 6 dB below a 0.4 s one.
    return static_cast<float>(-0.691 + 10.0 * std::log10(loudest / static_cast<double>(window)));
}

float powerShareBelow(std::span<const float> samples, int sampleRate, float hz) {
    const double total = powerOf(samples);
    // Silent or empty input has no power to divide by, so its share is 0.
    if (total <= 0) return 0;
    return static_cast<float>(
        powerThrough(samples, Biquad::lowPass(static_cast<float>(sampleRate), hz, 0.7071f)) / total);
}

float powerShareAbove(std::span<const float> samples, int sampleRate, float hz) {
    const double total = powerOf(samples);
    if (total <= 0) return 0;
    return static_cast<float>(
        powerThrough(samples, Biquad::highPass(static_cast<float>(sampleRate), hz, 0.7071f)) / total);
}

}  // namespace gf

#include "platform/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace gf {
namespace {

constexpr int kRate = 44100;
constexpr int kLookAhead = kRate * 15 / 10000;
const int kCeiling = static_cast<int>(32767 * std::pow(10.0f, -1.0f / 20.0f)) + 1;

// Stereo, the same in both channels.
std::vector<std::int16_t> sine(float amplitude, int frames) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(
            std::lrint(32767 * amplitude * std::sin(2 * std::numbers::pi * 440.0 * i / kRate)));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

int peakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(MixLimiterTest, AQuietMixComesOutAtTheGivenGainOneLookAheadLater) {
    MixLimiter limiter(kRate, 2, 2.0f, -1.0f);
    std::vector<std::int16_t> in = sine(0.2f, 2000);
    std::vector<std::int16_t> out = in;
    limiter.process(out.data(), static_cast<int>(out.size()));
    for (int i = 0; i < kLookAhead * 2; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], 0) << i;
    for (std::size_t i = kLookAhead * 2; i < out.size(); i += 7)
        EXPECT_NEAR(out[i], 2 * in[i - kLookAhead * 2], 2) << i;
}

// Two sounds at full level at once: before, they clipped at up to +1.6 dBFS.
TEST(MixLimiterTest, LoudPeaksStayUnderTheCeilingAcrossBuffersAndTheLevelComesBack) {
    MixLimiter limiter(kRate, 2, 2.0f, -1.0f);
    std::vector<std::int16_t> burst = sine(0.9f, kRate / 10);
    std::vector<std::int16_t> quiet = sine(0.2f, kRate);
    std::vector<std::int16_t> mix = burst;
    mix.insert(mix.end(), quiet.begin(), quiet.end());
    std::vector<std::int16_t> out = mix;
    // In buffers the size the mixer hands over, so the state must carry from one to the next.
    for (std::size_t at = 0; at < out.size(); at += 2048)
        limiter.process(out.data() + at, static_cast<int>(std::min<std::size_t>(2048, out.size() - at)));

    EXPECT_LE(peakOf(out, 0, out.size()), kCeiling);
    EXPECT_GT(peakOf(out, 0, burst.size()), kCeiling * 9 / 10);
    // Half a second after the burst, the quiet tone is back at the full gain.
    const std::size_t late = burst.size() + kRate;
    EXPECT_NEAR(peakOf(out, late - 4000, late), 2 * peakOf(quiet, 0, 4000), 40);
}

}  // namespace
}  // namespace gf

#include "platform/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/TruePeakMeter.h"

namespace gf {
namespace {

constexpr int kLimiterRate = 44100;
constexpr int kLookAhead = kLimiterRate * 15 / 10000;
const int kCeiling = static_cast<int>(32767 * std::pow(10.0f, -1.0f / 20.0f)) + 1;

// Stereo, the same in both channels.
std::vector<std::int16_t> sine(float amplitude, int frames) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(
            std::lrint(32767 * amplitude * std::sin(2 * std::numbers::pi * 440.0 * i / kLimiterRate)));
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

TEST(MixLimiterTest, AQuietMixComesOutAtTheGivenGainALittleLater) {
    MixLimiter limiter(kLimiterRate, 2, 2.0f, -1.0f);
    // The look-ahead and the peak finder's reach: about 1.6 ms.
    const std::size_t lag = static_cast<std::size_t>(limiter.latency()) * 2;
    EXPECT_GE(lag, kLookAhead * 2u);
    EXPECT_LE(lag, (kLookAhead + 8) * 2u);
    std::vector<std::int16_t> in = sine(0.2f, 2000);
    std::vector<std::int16_t> out = in;
    limiter.process(out.data(), static_cast<int>(out.size()));
    for (std::size_t i = 0; i < lag; ++i) EXPECT_EQ(out[i], 0) << i;
    for (std::size_t i = lag; i < out.size(); i += 7) EXPECT_NEAR(out[i], 2 * in[i - lag], 2) << i;
}

// Two sounds at full level at once: before, they clipped at up to +1.6 dBFS.
TEST(MixLimiterTest, LoudPeaksStayUnderTheCeilingAcrossBuffersAndTheLevelComesBack) {
    MixLimiter limiter(kLimiterRate, 2, 2.0f, -1.0f);
    std::vector<std::int16_t> burst = sine(0.9f, kLimiterRate / 10);
    std::vector<std::int16_t> quiet = sine(0.2f, kLimiterRate);
    std::vector<std::int16_t> mix = burst;
    mix.insert(mix.end(), quiet.begin(), quiet.end());
    std::vector<std::int16_t> out = mix;
    // In buffers the size the mixer hands over, so the state must carry from one to the next.
    for (std::size_t at = 0; at < out.size(); at += 2048)
        limiter.process(out.data() + at, static_cast<int>(std::min<std::size_t>(2048, out.size() - at)));

    EXPECT_LE(peakOf(out, 0, out.size()), kCeiling);
    EXPECT_GT(peakOf(out, 0, burst.size()), kCeiling * 9 / 10);
    // Half a second after the burst, the quiet tone is back at the full gain.
    const std::size_t late = burst.size() + kLimiterRate;
    EXPECT_NEAR(peakOf(out, late - 4000, late), 2 * peakOf(quiet, 0, 4000), 40);
}

// A tone whose samples all miss its top by 30 degrees: they stay 1.25 dB under it, and under the
// ceiling, while the wave a converter draws through them goes to full scale. It fades in over 5 ms,
// as the game's sounds do.
TEST(MixLimiterTest, HoldsThePeaksBetweenTheSamplesUnderTheCeilingToo) {
    MixLimiter limiter(kLimiterRate, 1, 1.0f, -1.0f);
    std::vector<std::int16_t> tone;
    const int fade = kLimiterRate / 200;
    for (int i = 0; i < kLimiterRate / 2; ++i) {
        const double level = i < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * i / fade) : 1.0;
        tone.push_back(
            static_cast<std::int16_t>(std::lrint(32767 * level * std::sin(2 * std::numbers::pi * i / 6))));
    }
    ASSERT_LT(peakOf(tone, 0, tone.size()), kCeiling);
    ASSERT_GT(truePeakDb(tone), -0.1);
    limiter.process(tone.data(), static_cast<int>(tone.size()));
    EXPECT_LT(truePeakDb(tone), -1.0);
    EXPECT_GT(truePeakDb(tone), -1.5);
}

}  // namespace
}  // namespace gf

#include "scene/sound/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace gf {
namespace {

constexpr int kMeterRate = 44100;

std::vector<float> sine(float hz, float amplitude, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kMeterRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kMeterRate);
    return out;
}

// A full-scale 1 kHz sine reads -3.01 LUFS on any calibrated meter; a sound shorter than the 400 ms
// window counts as that window with silence around it.
TEST(LoudnessTest, ReadsLikeABroadcastMeterAndPadsShortSoundsWithSilence) {
    struct Case {
        float hz, amplitude, seconds, lufs;
    };
    const Case cases[] = {
        {1000, 1.0f, 1.0f, -3.01f},
        {1000, 0.1f, 1.0f, -23.01f},
        {1000, 1.0f, 0.1f, -3.01f - 6.02f},
        // The weighting lifts the highs a little and drops the deep lows.
        {4000, 1.0f, 1.0f, -3.01f + 3.0f},
        {30, 1.0f, 1.0f, -3.01f - 8.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        SCOPED_TRACE(c.seconds);
        const float lufs = loudestMomentaryLufs(sine(c.hz, c.amplitude, c.seconds), kMeterRate);
        EXPECT_NEAR(lufs, c.lufs, c.hz == 1000 ? 0.1f : 1.0f);
    }
    EXPECT_TRUE(std::isinf(loudestMomentaryLufs(std::vector<float>(1000, 0.0f), kMeterRate)));
}

TEST(LoudnessTest, PowerSharesSplitASoundByPitch) {
    std::vector<float> low = sine(100, 0.5f, 0.5f);
    std::vector<float> high = sine(12000, 0.5f, 0.5f);
    EXPECT_GT(powerShareBelow(low, kMeterRate, 250), 0.8f);
    EXPECT_LT(powerShareBelow(high, kMeterRate, 250), 0.01f);
    EXPECT_GT(powerShareAbove(high, kMeterRate, 8000), 0.8f);
    EXPECT_LT(powerShareAbove(low, kMeterRate, 8000), 0.01f);
}

}  // namespace
}  // namespace gf

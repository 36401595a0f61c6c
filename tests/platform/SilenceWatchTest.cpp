#include "platform/SilenceWatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/MixLimiter.h"

namespace gf {
namespace {

constexpr int rate = 44100;
constexpr int buffer = 2048;  // samples, both channels: what the device asks for at a time

// Loud enough for the limiter to hold the gain down, then silence, then a sound again.
std::vector<std::int16_t> burstSilenceBurst(double silentSeconds) {
    std::vector<std::int16_t> mix;
    auto burst = [&] {
        for (int i = 0; i < rate / 4; ++i) {
            const auto s = static_cast<std::int16_t>(
                std::lrint(32000 * std::sin(2 * std::numbers::pi * 440.0 * i / rate)));
            mix.insert(mix.end(), {s, s});
        }
    };
    burst();
    mix.resize(mix.size() + static_cast<std::size_t>(silentSeconds * rate) * 2, 0);
    burst();
    mix.resize((mix.size() / buffer + 1) * buffer, 0);
    return mix;
}

// Leaving the limiter out must not change one sample: not the tail it still lets out after the sound
// stops, nor how it meets the next sound.
TEST(SilenceWatchTest, LeavingTheLimiterOutOfLongSilenceChangesNoSample) {
    for (double silence : {0.01, 1.0, 2.5, 6.0}) {
        SCOPED_TRACE(silence);
        std::vector<std::int16_t> always = burstSilenceBurst(silence), watched = always;
        MixLimiter plain(rate, 2, 2.0f, -1.0f), skipping(rate, 2, 2.0f, -1.0f);
        SilenceWatch watch(rate, 2);
        int passed = 0;
        for (std::size_t at = 0; at < always.size(); at += buffer) {
            plain.process(always.data() + at, buffer);
            if (watch.mayPass(watched.data() + at, buffer))
                ++passed;
            else
                skipping.process(watched.data() + at, buffer);
        }
        EXPECT_EQ(always, watched);
        EXPECT_EQ(passed > 0, silence > 2.1) << "only silence longer than two seconds passes by";
    }
}

}  // namespace
}  // namespace gf

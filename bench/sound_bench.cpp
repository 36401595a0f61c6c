// What the output limiter costs the audio thread: one buffer of the mixer's size, loud and quiet.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/MixLimiter.h"
#include "platform/SdlAudio.h"

namespace gf {
namespace {

constexpr int kFrames = 1024;  // what the device asks for at a time

// A tone at 110 Hz whose level is given as a share of full scale: 0.9 keeps the limiter at work.
void BM_LimiterBuffer(benchmark::State& state) {
    const double level = static_cast<double>(state.range(0)) / 100.0;
    std::vector<std::int16_t> source;
    for (int i = 0; i < kFrames * 64; ++i) {
        const auto s = static_cast<std::int16_t>(
            std::lrint(32767 * level * std::sin(2 * std::numbers::pi * 110.0 * i / SdlAudio::frequency)));
        source.insert(source.end(), SdlAudio::channels, s);
    }
    MixLimiter limiter(SdlAudio::frequency, SdlAudio::channels, SdlAudio::outputGain, SdlAudio::outputCeilingDb);
    std::vector<std::int16_t> buffer(kFrames * SdlAudio::channels);
    std::size_t at = 0;
    for (auto _ : state) {
        std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(at), buffer.size(), buffer.begin());
        at = (at + buffer.size()) % source.size();
        limiter.process(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    // How many times faster than the sound plays: 100 is a hundredth of a core.
    state.counters["times_real_time"] = benchmark::Counter(static_cast<double>(kFrames) / SdlAudio::frequency,
                                                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LimiterBuffer)->Arg(0)->Arg(20)->Arg(90);

}  // namespace
}  // namespace gf

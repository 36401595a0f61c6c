// A busy minute of the game's sounds, mixed as the mixer mixes them and put through the output limiter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/SoundLibrary.h"
#include "platform/MixLimiter.h"
#include "platform/SdlAudio.h"
#include "platform/TruePeakMeter.h"
#include "scene/sound/SoundBook.h"

namespace gf {
namespace {

constexpr int kRate = SdlAudio::frequency;

struct Cue {
    double at;  // seconds into the minute
    std::string sound;
};

// The forge hammers four times a second; nuggets and ingots arrive as fast as a rich mine sends them;
// the player swipes, taps and rings the bell, buys a few dwarves, a row, two forge levels and takes
// the special and the boost.
std::vector<Cue> busyMinute() {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> jitter(-0.05, 0.05), anywhere(0.5, 59.0);
    std::vector<Cue> cues;
    auto every = [&](double period, double start, const std::string& sound) {
        for (double at = start; at < 60; at += period) cues.push_back({at + jitter(random), sound});
    };
    for (int blow = 0; blow < 240; ++blow)
        cues.push_back({blow * 0.25, random() % 2 ? "ForgePunch1" : "ForgePunch2"});
    every(0.6, 0.1, "ForgeNugget");
    every(0.8, 0.3, "IngotBanked");
    every(4.0, 1.0, "ConveyorSwipe");
    every(4.0, 2.0, "MinetrainSwipe");
    every(2.0, 0.7, "Tap");
    for (double burst = 3; burst < 60; burst += 6)
        for (int tap = 0; tap < 3; ++tap) cues.push_back({burst + tap * 0.2, "Bell"});
    for (const char* once : {"DorfPurchase", "DorfPurchase", "DorfPurchase", "DorfPurchase", "DorfPurchase",
                             "RowPurchased", "ForgeUpgrade", "ForgeUpgrade", "Special", "2MinBoost"})
        cues.push_back({anywhere(random), once});
    std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });
    return cues;
}

// As the mixer does it: each sound at the mix's volume, added channel by channel with clipping, at most
// as many at once as there are channels (the oldest gives way).
std::vector<std::int16_t> mix(const std::vector<Cue>& cues) {
    const int volume = static_cast<int>(std::lround(SdlAudio::mixHeadroom * 128));
    std::vector<std::int16_t> out(static_cast<std::size_t>(61 * kRate), 0);
    struct Voice {
        const std::vector<std::int16_t>* samples;
        std::size_t start;
    };
    std::vector<Voice> playing;
    std::size_t next = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        while (next < cues.size() && static_cast<std::size_t>(cues[next].at * kRate) <= i) {
            if (playing.size() == SdlAudio::mixChannels) playing.erase(playing.begin());
            playing.push_back({&SoundLibrary::find(cues[next].sound)->samples, i});
            ++next;
        }
        int sum = 0;
        for (const Voice& voice : playing) {
            const std::size_t at = i - voice.start;
            if (at < voice.samples->size())
                sum = std::clamp(sum + (*voice.samples)[at] * volume / 128, -32768, 32767);
        }
        out[i] = static_cast<std::int16_t>(sum);
        std::erase_if(playing, [&](const Voice& v) { return i - v.start >= v.samples->size(); });
    }
    return out;
}

TEST(BusyMinuteTest, TruePeaksStayUnderTheCeilingWithLittleLimiting) {
    SoundLibrary::clear();
    buildSounds();
    std::vector<std::int16_t> samples = mix(busyMinute());
    SoundLibrary::clear();

    MixLimiter limiter(kRate, 1, SdlAudio::outputGain, SdlAudio::outputCeilingDb);
    float lowest = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        limiter.process(&samples[i], 1);
        lowest = std::min(lowest, limiter.level());
    }
    const double limitingDb = -20 * std::log10(lowest), peakDb = truePeakDb(samples);
    RecordProperty("limiting_db", std::to_string(limitingDb));
    RecordProperty("true_peak_dbtp", std::to_string(peakDb));
    EXPECT_LT(peakDb, -1.0);
    EXPECT_LE(limitingDb, 3.0);
}

}  // namespace
}  // namespace gf

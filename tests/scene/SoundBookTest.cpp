#include "scene/sound/SoundBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/SoundLibrary.h"
#include "scene/sound/Loudness.h"

namespace gf {
namespace {

// The names the sound player asks for: a misspelt one would play silence in the game.
const std::array<std::string, 14> kNames{"ConveyorSwipe", "MinetrainSwipe", "Special",      "ForgeNugget",
                                         "IngotBanked",   "DorfPurchase",   "RowPurchased", "ForgeUpgrade",
                                         "2MinBoost",     "Bell",           "Tap",          "ForgePunch1",
                                         "ForgePunch2",   "NotEnoughGold"};

constexpr int kMinusOneDb = 29205;
constexpr int kMinusTwentyDb = 3277;
// Anything further from zero than this at either end is heard as a click.
constexpr int kClickFree = 64;

std::vector<float> toFloat(const Sound& sound) {
    std::vector<float> out;
    out.reserve(sound.samples.size());
    for (std::int16_t s : sound.samples) out.push_back(static_cast<float>(s) / 32768.0f);
    return out;
}

int peakOf(const Sound& sound) {
    int peak = 0;
    for (std::int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class SoundBookTest : public ::testing::Test {
  protected:
    void SetUp() override { SoundLibrary::clear(); }
    void TearDown() override { SoundLibrary::clear(); }
};

TEST_F(SoundBookTest, EverySoundIsThereAtASensibleLevelAndWithoutClicks) {
    buildSounds();

    EXPECT_EQ(SoundLibrary::all().size(), kNames.size());
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        const Sound* sound = SoundLibrary::find(name);
        ASSERT_NE(sound, nullptr);
        ASSERT_FALSE(sound->samples.empty());
        EXPECT_EQ(sound->sampleRate, 44100);
        const double seconds = static_cast<double>(sound->samples.size()) / sound->sampleRate;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 1.2);
        const int peak = peakOf(*sound);
        EXPECT_LE(peak, kMinusOneDb);
        EXPECT_GT(peak, kMinusTwentyDb);
        EXPECT_LE(std::abs(sound->samples.front()), kClickFree);
        EXPECT_LE(std::abs(sound->samples.back()), kClickFree);
    }
}

// What each sound should measure, as loud as it deserves by how often it is heard: jingles a few
// times an hour, swipes and the bell as the player acts, deposits every few seconds, the hammer many
// times a minute. Loudness is matched, not peaks: a set normalised by peak spread over 24 LU.
TEST_F(SoundBookTest, TheSetSitsTogetherByLoudness) {
    buildSounds();
    struct Target {
        const char* name;
        float lufs;
    };
    const Target targets[] = {
        {"Special", -14},     {"DorfPurchase", -14},  {"RowPurchased", -14},   {"ForgeUpgrade", -14},
        {"2MinBoost", -14},   {"ConveyorSwipe", -16}, {"MinetrainSwipe", -16}, {"Bell", -16},
        {"Tap", -16},         {"ForgeNugget", -18},   {"IngotBanked", -18},    {"ForgePunch1", -20},
        {"ForgePunch2", -20},
    };
    float loudest = -100, quietest = 0;
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        const Sound* sound = SoundLibrary::find(target.name);
        ASSERT_NE(sound, nullptr);
        const float lufs = loudestMomentaryLufs(toFloat(*sound), sound->sampleRate);
        EXPECT_NEAR(lufs, target.lufs, 6.0f);
        loudest = std::max(loudest, lufs);
        quietest = std::min(quietest, lufs);
    }
    EXPECT_LE(loudest - quietest, 12.0f);
}

// The sounds heard most must not tire the ear: the clinks without a shrill top, the hammer with a body.
TEST_F(SoundBookTest, TheRepeatingSoundsAreDarkAndTheHammerHasWeight) {
    buildSounds();
    for (const char* name : {"ForgeNugget", "IngotBanked"}) {
        SCOPED_TRACE(name);
        const Sound* sound = SoundLibrary::find(name);
        ASSERT_NE(sound, nullptr);
        EXPECT_LT(powerShareAbove(toFloat(*sound), sound->sampleRate, 8000), 0.03f);
    }
    for (const char* name : {"ForgePunch1", "ForgePunch2"}) {
        SCOPED_TRACE(name);
        const Sound* sound = SoundLibrary::find(name);
        ASSERT_NE(sound, nullptr);
        EXPECT_GT(powerShareBelow(toFloat(*sound), sound->sampleRate, 250), 0.15f);
    }
}

TEST_F(SoundBookTest, TheTwoHammerBlowsDiffer) {
    buildSounds();

    const Sound* first = SoundLibrary::find("ForgePunch1");
    const Sound* second = SoundLibrary::find("ForgePunch2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->samples, second->samples);
}

// Building again, in the same run or after the library was emptied, must give the very same sounds:
// they may not depend on any state outside the sound code.
TEST_F(SoundBookTest, BuildingAgainGivesTheSameSounds) {
    buildSounds();
    const std::map<std::string, Sound> built = SoundLibrary::all();

    buildSounds();
    EXPECT_EQ(SoundLibrary::all().size(), built.size());
    SoundLibrary::clear();
    buildSounds();

    for (const auto& [name, sound] : built) {
        SCOPED_TRACE(name);
        const Sound* rebuilt = SoundLibrary::find(name);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_EQ(rebuilt->samples, sound.samples);
    }
}

}  // namespace
}  // namespace gf

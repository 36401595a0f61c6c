#include "scene/sound/SoundBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/SoundLibrary.h"

namespace gf {
namespace {

// The names the sound player asks for: a misspelt one would play silence in the game.
const std::array<std::string, 13> kNames{"ConveyorSwipe", "MinetrainSwipe", "Special",      "ForgeNugget",
                                         "IngotBanked",   "DorfPurchase",   "RowPurchased", "ForgeUpgrade",
                                         "2MinBoost",     "Bell",           "Tap",          "ForgePunch1",
                                         "ForgePunch2"};

constexpr int kMinusOneDb = 29204;
constexpr int kMinusTwentyDb = 3277;
// Anything further from zero than this at either end is heard as a click.
constexpr int kClickFree = 64;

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
        EXPECT_LT(peak, kMinusOneDb);
        EXPECT_GT(peak, kMinusTwentyDb);
        EXPECT_LE(std::abs(sound->samples.front()), kClickFree);
        EXPECT_LE(std::abs(sound->samples.back()), kClickFree);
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

#include "platform/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SoundLibrary.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before open(), since SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundLibrary::clear();
        Sound tone;
        // Both ends of the 16-bit range are included, so a conversion that overflows or clips
        // shows up.
        tone.samples = {1000, -2000, 32767, -32768};
        tone.samples.resize(44100, 5);  // a second long, so it is still playing when looked at
        SoundLibrary::add("tone", tone);
    }
    void TearDown() override {
        audio.close();
        SoundLibrary::clear();
        // Puts the working driver name back after the test that sets an unknown one.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    SdlAudio audio;
};

TEST_F(SdlAudioTest, PlaysLibrarySoundsInTheFormatTheyAreMadeIn) {
    ASSERT_TRUE(audio.open());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_EQ(frequency, 44100);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 1);

    AudioOutput::play("tone", 0.5f);  // through the game's audio output, as an AudioSource does
    ASSERT_EQ(Mix_Playing(-1), 1);
    int channel = Mix_GroupNewer(-1);
    // Mixed with the headroom the output limiter gives back.
    EXPECT_EQ(Mix_Volume(channel, -1), static_cast<int>(MIX_MAX_VOLUME * 0.5f * SdlAudio::mixHeadroom));
    Mix_Chunk* chunk = Mix_GetChunk(channel);
    ASSERT_NE(chunk, nullptr);
    ASSERT_EQ(chunk->alen, 44100u * sizeof(std::int16_t));
    // The device takes the sounds as they are made: their mono samples, unchanged and not copied.
    const auto* pcm = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    EXPECT_EQ(pcm, SoundLibrary::find("tone")->samples.data());
    std::vector<int> expected{1000, -2000, 32767, -32768, 5};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(pcm[i], expected[i]) << i;

    AudioOutput::play("no such sound", 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, ResamplesSoundsMadeAtAnotherRate) {
    Sound low;
    low.sampleRate = 22050;
    low.samples.assign(22050, 100);
    SoundLibrary::add("low", low);
    ASSERT_TRUE(audio.open());
    audio.play("low", 1.0f);
    Mix_Chunk* chunk = Mix_GetChunk(Mix_GroupNewer(-1));
    ASSERT_NE(chunk, nullptr);
    EXPECT_NEAR(static_cast<double>(chunk->alen), 44100.0 * sizeof(std::int16_t), 64);
}

TEST_F(SdlAudioTest, SoundsAddedAfterOpeningStillPlay) {
    ASSERT_TRUE(audio.open());
    Sound late;
    late.samples.assign(44100, 7);
    SoundLibrary::add("late", late);
    audio.play("late", 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, BusyChannelsGiveWayToTheNewestSound) {
    ASSERT_TRUE(audio.open());
    // The tone lasts a second, so the first ones are still playing when the last four plays find
    // no free channel.
    for (int i = 0; i < SdlAudio::mixChannels + 4; ++i) audio.play("tone", 1.0f);
    EXPECT_EQ(Mix_Playing(-1), SdlAudio::mixChannels);
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameIsSilentAndNothingFails) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(audio.open());
    EXPECT_FALSE(audio.isOpen());
    AudioOutput::play("tone", 1.0f);
    audio.play("tone", 1.0f);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// ALSA lists only the outputs its configuration describes with a hint, so a system can list none
// and still play through its default. Each case gives ALSA a configuration of its own.
TEST_F(SdlAudioTest, AnOutputIsFoundWhereTheDefaultOpensListedOrNot) {
    bool alsa = false;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        alsa = alsa || std::string(SDL_GetAudioDriver(i)) == "alsa";
    if (!alsa) GTEST_SKIP() << "this SDL has no ALSA driver";
    struct Case {
        const char* what;
        const char* configuration;
        bool found;
    };
    for (Case c : {Case{"nothing configured", "", false},
                   Case{"an unlisted default that takes the sound", "pcm.!default { type null }\n", true}}) {
        TempFolder folder;
        writeFile(folder / "asound.conf", c.configuration);
        setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        LogCapture log;
        EXPECT_EQ(audio.findOutput(), c.found) << c.what;
        EXPECT_EQ(log.contains("No audio device, the game is silent"), !c.found) << c.what;
        EXPECT_EQ(log.count(LogLevel::Error), 0) << c.what;
        if (!c.found) {
            EXPECT_FALSE(audio.open()) << c.what;
        }
        audio.close();
        unsetenv("ALSA_CONFIG_PATH");
    }
}

TEST_F(SdlAudioTest, ClosingUnplugsTheAudioOutput) {
    ASSERT_TRUE(audio.open());
    audio.close();
    AudioOutput::play("tone", 1.0f);  // would reach freed chunks if the sink were still plugged in
    EXPECT_FALSE(audio.isOpen());
    ASSERT_TRUE(audio.open());
    // The count of 1 below is this play alone; the one made while closed was dropped, not queued.
    audio.play("tone", 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace gf

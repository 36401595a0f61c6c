/*
 * Raises the game's event channels and checks which sounds reach the audio output. start() puts a
 * pool of sound templates and the manager into the scene; a raised channel then makes the manager
 * take a copy from the pool, and the name of its sound arrives in `played` through the sink.
 * Turning sounds off is tested both through the save, written before start(), and through the
 * settings channel, raised after it.
 */
#include "ui/SfxManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "util/AutoDespawn.h"
#include "util/Spawnery.h"

namespace gf {
namespace {

using Strings = std::vector<std::string>;

// Each name becomes a template called "SFX" plus the name, which is what the manager asks the pool
// for: Play("ForgePunch1") yields "SFXForgePunch1(Clone)".
const Strings soundNames = {"ConveyorSwipe", "MinetrainSwipe", "Special",      "ForgeNugget", "IngotBanked",
                            "RowPurchased",  "DorfPurchase",   "ForgeUpgrade", "2MinBoost",   "Bell",
                            "Tap",           "ForgePunch1",    "ForgePunch2"};

// The arguments are ones that do make a sound while sounds are on, such as a deposit of 5 and the
// boost ad. Silence after this call therefore comes from the manager being muted or gone, not from
// events that are silent anyway.
void raiseEveryHappening() {
    ChannelTestAccess::raise(ConveyorBeltChannels::onSwipe);
    ChannelTestAccess::raise(MinecartTrainChannels::onSwipe);
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 2.0f, 1, 30);
    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 5);
    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 5);
    ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 9, true);
    ChannelTestAccess::raise(ForgeMasterChannels::onLevelUp, 1);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 2.0f, 0, 120);
    ChannelTestAccess::raise(MiningSpecialChannels::onTap, 0.5f, 3, 4);
}

class SfxManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        AudioOutput::setSink([this](const std::string& sound, float) { played.push_back(sound); });
        for (const std::string& name : soundNames)
            sounds.push_back(Template::make("SFX" + name, [name](GameObject& root) {
                // The source carries the bare name, so the expected lists are written without the
                // "SFX" prefix.
                root.AddComponent<AudioSource>().sound = name;
                // Lets a copy go back to the pool by itself, which the test of parked sounds
                // relies on.
                root.AddComponent<AutoDespawn>();
            }));
    }
    void TearDown() override {
        // The sink points into this fixture, so it must be taken out before the fixture is
        // destroyed.
        AudioOutput::setSink({});
        SD::setStore(nullptr);
    }

    void start() {
        // The batch holds back enabling, so the pool already has its templates when it and the
        // manager come to life.
        Scene::Batch batch(scene);
        scene.CreateObject("Pool").AddComponent<Spawnery>().prefabPool = sounds;
        manager = &scene.CreateObject("Sfx").AddComponent<SfxManager>();
    }

    MemorySaveStore store;
    Scene scene;
    std::vector<TemplateRef> sounds;
    SfxManager* manager = nullptr;
    Strings played;
};

// One raised event and the sounds it must give, in order; an empty list means that the event stays
// silent.
struct HappeningCase {
    const char* name;
    std::function<void()> raise;
    Strings sounds;
};

// The edges matter here: a train deposit of 0 is silent while a belt deposit of 0 still sounds,
// and the last mine of a row plays "RowPurchased" instead of "DorfPurchase", not both.
TEST_F(SfxManagerTest, PlaysTheSoundOfEachHappening) {
    start();
    const HappeningCase cases[] = {
        {"belt swipe", [] { ChannelTestAccess::raise(ConveyorBeltChannels::onSwipe); }, {"ConveyorSwipe"}},
        {"train swipe", [] { ChannelTestAccess::raise(MinecartTrainChannels::onSwipe); }, {"MinetrainSwipe"}},
        {"special boost",
         [] { ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 2.0f, 1, 30); },
         {"Special"}},
        {"empty train deposit", [] { ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 0); }, {}},
        {"train deposit of 1",
         [] { ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 1); },
         {"ForgeNugget"}},
        {"ingot banked",
         [] { ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 0); },
         {"IngotBanked"}},
        {"mine bought",
         [] { ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 3, false); },
         {"DorfPurchase"}},
        {"last mine of a row bought",
         [] { ChannelTestAccess::raise(GoldManagerChannels::onDorfPurchased, 9, true); },
         {"RowPurchased"}},
        {"forge level up",
         [] { ChannelTestAccess::raise(ForgeMasterChannels::onLevelUp, 1); },
         {"ForgeUpgrade"}},
        {"boost ad",
         [] { ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 2.0f, 0, 120); },
         {"2MinBoost"}},
        {"idle-reward ad",
         [] { ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::IdleReward, 1.0f, 500, 0); },
         {}},
    };
    for (const HappeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one manager and one scene, so the sounds of the case before must go
        // first.
        played.clear();
        c.raise();
        EXPECT_EQ(played, c.sounds);
    }
}

TEST_F(SfxManagerTest, RingsTheBellOnEveryTapAndMarksOnlyAChangedStack) {
    start();
    // The first tap at stack 1 is already a change, the repeated 2 rings only the bell, and the
    // fall back to 1 counts as a change just like a rise.
    const int stacks[] = {1, 2, 2, 1};
    const Strings expected[] = {{"Bell", "Tap"}, {"Bell", "Tap"}, {"Bell"}, {"Bell", "Tap"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        played.clear();
        ChannelTestAccess::raise(MiningSpecialChannels::onTap, 0.5f, stacks[i], 4);
        EXPECT_EQ(played, expected[i]);
    }
}

TEST_F(SfxManagerTest, PlaysByNameAsAChildOfTheManagerAndReusesParkedSounds) {
    start();
    SfxManager::Instance->Play("ForgePunch1");
    EXPECT_EQ(played, Strings{"ForgePunch1"});
    ASSERT_EQ(manager->gameObject().children().size(), 1u);
    GameObject* punch = manager->gameObject().children()[0];
    EXPECT_EQ(punch->name(), "SFXForgePunch1(Clone)");

    // It starts in the next frame and gives itself back five seconds after that.
    for (int i = 0; i < 6; ++i) scene.Step(1);
    EXPECT_FALSE(punch->activeSelf());
    // The same object turns active again and the manager still has one child, so this play took
    // the parked copy instead of making another.
    SfxManager::Instance->Play("ForgePunch1");
    EXPECT_TRUE(punch->activeSelf());
    EXPECT_EQ(manager->gameObject().children().size(), 1u);
    EXPECT_EQ(played, (Strings{"ForgePunch1", "ForgePunch1"}));

    LogCapture capture;
    SfxManager::Instance->Play("Nope");
    EXPECT_TRUE(capture.contains("[Spawnery] No prefab named 'SFXNope'!"));
    EXPECT_EQ(manager->gameObject().children().size(), 1u);
}

TEST_F(SfxManagerTest, TakesNothingFromThePoolWhenSoundsWereSavedOff) {
    // Saved before start() and with no toggle raised, so the manager can know of it only from the
    // save.
    SD::Save(SD::KEY_SFX, false);
    start();
    // Counted as well as listening to the sink, because a copy that was taken from the pool but
    // kept quiet would not show in `played`.
    std::size_t objects = scene.objectCount();
    raiseEveryHappening();
    SfxManager::Instance->Play("ForgePunch2");
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(scene.objectCount(), objects);
}

TEST_F(SfxManagerTest, FollowsTheSettingsToggleAtOnce) {
    start();
    // Only the channel is raised and the test writes nothing to the save, so the manager has to
    // follow the event itself.
    ChannelTestAccess::raise(SettingsMenuChannels::onSFX, false);
    std::size_t objects = scene.objectCount();
    raiseEveryHappening();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(scene.objectCount(), objects);

    ChannelTestAccess::raise(SettingsMenuChannels::onSFX, true);
    ChannelTestAccess::raise(ConveyorBeltChannels::onSwipe);
    EXPECT_EQ(played, Strings{"ConveyorSwipe"});
}

TEST_F(SfxManagerTest, LeavesNoInstanceOrListenerBehindWhenDestroyed) {
    start();
    EXPECT_EQ(SfxManager::Instance, manager);
    scene.Destroy(manager->gameObject());
    // The destruction is complete only after this frame, so the instance is checked after it.
    scene.Step(0);
    EXPECT_EQ(SfxManager::Instance, nullptr);
    // A subscription left behind would be called here on the destroyed manager.
    raiseEveryHappening();
    EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace gf

/*
 * Runs the forge master with a saved amount of gold and level and records what it announces. Gold
 * arrives through deposits; working time, scaled by the belt's factor and running boosts, adds up
 * to 3 seconds per ingot, and each ingot takes the level's rate from the forge. The animators show
 * the same state, with On or Off clips and a frame rate that follows the factor. Saved values must
 * be written before the first step, when the master reads them. The recorders hear masters in
 * whichever scene they stand, so tests that build several scenes clear them in between.
 */
#include "forge/ForgeMaster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Card.h"
#include "core/ChannelRecorder.h"
#include "core/SD.h"
#include "engine/AudioSource.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/SpriteAnimator.h"
#include "forge/BeltRig.h"
#include "forge/ConveyorBelt.h"
#include "ui/SfxManager.h"
#include "util/Spawnery.h"

namespace gf {
namespace {

// An ingot as the forge master announces it: its value, and whether it is a blood ingot.
using Ingot = std::tuple<int, bool>;

// Records from construction on, so calls made while a master starts are kept too.
struct ForgeEars {
    ChannelRecorder<ForgeMaster::onIngot> ingots;
    ChannelRecorder<ForgeMaster::onUpdate> updates;
    ChannelRecorder<ForgeMaster::onLevelUp> levelUps;
    ChannelRecorder<ForgeMaster::onPurchase> purchases;
};

// Gives each clip two frames at 10 fps and marks the second, index 1, as the one that sets off the
// hammer sound.
std::shared_ptr<const ClipLibrary> clips(const std::vector<std::string>& names) {
    auto library = std::make_shared<ClipLibrary>();
    for (const std::string& name : names)
        (*library)[name] = SpriteClip{name, {name + "_0", name + "_1"}, 10, true, {1}};
    return library;
}

// The master's animator sits on a child, the forge's on another object, as in the scene. Saved state is
// written before the master starts, on the first step.
// A master with what it links to and nothing more: a forge whose clips it plays, and a belt standing
// still.
ForgeMaster& linkedMaster(Scene& scene) {
    auto& master = scene.CreateObject("Forge Master").AddComponent<ForgeMaster>();
    master.forgeAnimator = &scene.CreateObject("Forge").AddComponent<SpriteAnimator>();
    master.belt = &idleBelt(scene);
    return master;
}

class ForgeMasterTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    void TearDown() override { SD::setStore(nullptr); }

    // The level given here is the saved number, which is one below what Level() returns: 0 starts
    // a master at level 1 with rate 6. A test that wants a real belt must set the belt member
    // before calling this, or the master gets an idle one at factor 1.
    void startMaster(int gold, int level = 0) {
        SD::Save(SD::KEY_FORGE, gold);
        SD::Save(SD::KEY_FORGEMASTERLV, level);
        GameObject& forge = scene.CreateObject("Forge");
        forgeAnimator = &forge.AddComponent<SpriteAnimator>();
        forgeAnimator->library = clips({"ForgeOn", "ForgeOff"});
        GameObject& object = scene.CreateObject("Forge Master");
        animator = &scene.CreateObject("Body", &object).AddComponent<SpriteAnimator>();
        std::vector<std::string> names;
        for (const char* skin :
             {"Default", "TheYoungKing", "DarkLord", "EmeraldSteel", "Ironclad", "LordOfDwarves"})
            for (const char* state : {"On", "Off"}) names.push_back(std::string("FM") + skin + state);
        animator->library = clips(names);
        master = &object.AddComponent<ForgeMaster>();
        master->forgeAnimator = forgeAnimator;
        master->belt = belt ? belt : &idleBelt(scene);
        master->defaultFPS = 10;
        scene.Step(0);
    }

    void stepSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) scene.Step(1);
    }

    // Empty when no clip is playing, so a test can compare names without a null check.
    std::string masterClip() const { return animator->currentClip() ? animator->currentClip()->name : ""; }
    std::string forgeClip() const {
        return forgeAnimator->currentClip() ? forgeAnimator->currentClip()->name : "";
    }

    MemorySaveStore store;
    ForgeEars ears;
    Scene scene;
    ConveyorBelt* belt = nullptr;
    ForgeMaster* master = nullptr;
    SpriteAnimator* animator = nullptr;
    SpriteAnimator* forgeAnimator = nullptr;
};

// In this table the rate is 6 times the sum 1 + 2 + ... + level, and the price is 400 times the
// rate. Level 10 gives 6 * 55 = 330 and 330 * 400 = 132,000.
TEST_F(ForgeMasterTest, LevelFixesRateAndPrice) {
    struct Case {
        int saved, level, rate, cost;
    };
    for (Case c : {Case{0, 1, 6, 2'400}, Case{1, 2, 18, 7'200}, Case{9, 10, 330, 132'000},
                   Case{49, 50, 7'650, 3'060'000}, Case{50, 51, 7'956, 3'182'400},
                   // A saved level outside the range is clamped.
                   Case{70, 51, 7'956, 3'182'400}, Case{-3, 1, 6, 2'400}}) {
        SCOPED_TRACE(c.saved);
        Scene fresh;
        SD::Save(SD::KEY_FORGEMASTERLV, c.saved);
        ForgeMaster& m = linkedMaster(fresh);
        fresh.Step(0);
        EXPECT_EQ(m.Level(), c.level);
        EXPECT_EQ(m.Rate(), c.rate);
        EXPECT_EQ(m.LevelUpCost(), c.cost);
    }
}

// The fields are changed after the start and the new rate shows without a step, because Rate()
// works from their present values on each call.
TEST_F(ForgeMasterTest, RateTruncatesTheBracketAndRoundsHalvesToEven) {
    startMaster(0);
    master->startValue = 1;  // an odd bracket: (1 + 2 * 1) / 2 is 1
    master->multiplier = 2.5f;
    EXPECT_EQ(master->Rate(), 2);  // 2.5 goes down to the even 2
    master->startValue = 5;        // (5 + 2) / 2 is 3, times 2.5 is 7.5
    EXPECT_EQ(master->Rate(), 8);  // ... and 7.5 up to the even 8
}

// An ingot needs 3 seconds of work, so 2.5 shows the On clips but no ingot, and the next half
// second completes it. With the forge at 0, ten more seconds must bring nothing but the Off clips.
TEST_F(ForgeMasterTest, GoldEqualToRateMakesOneIngotAndEmptiesTheForge) {
    startMaster(6);
    scene.Step(2.5f);
    EXPECT_TRUE(ears.ingots.calls.empty());
    EXPECT_EQ(masterClip(), "FMDefaultOn");
    EXPECT_EQ(forgeClip(), "ForgeOn");
    EXPECT_FLOAT_EQ(animator->clipFps(), 10);

    scene.Step(0.5f);
    EXPECT_EQ(ears.ingots.calls, (std::vector<Ingot>{{6, false}}));
    EXPECT_EQ(ears.updates.calls, (std::vector<int>{0}));
    EXPECT_EQ(SD::Load(SD::KEY_FORGE, -1), 0);

    stepSeconds(10);
    EXPECT_EQ(ears.ingots.calls.size(), 1u);
    EXPECT_EQ(masterClip(), "FMDefaultOff");
    EXPECT_EQ(forgeClip(), "ForgeOff");
}

TEST_F(ForgeMasterTest, ShortOfGoldIdlesAndKeepsTheTimer) {
    startMaster(11);
    scene.Step(3.5f);  // one ingot, half a second carried over, 5 left: one short of the rate
    ASSERT_EQ(ears.ingots.calls.size(), 1u);

    // These idle seconds must not reach the timer. If they did, the step of 2 after the deposit
    // would already make an ingot; as it is, the timer stands at 0.5 + 2 = 2.5 there.
    stepSeconds(30);
    EXPECT_EQ(ears.ingots.calls.size(), 1u);
    EXPECT_EQ(masterClip(), "FMDefaultOff");
    EXPECT_FLOAT_EQ(animator->clipFps(), 10);  // the idle clip at its own rate

    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 1);
    EXPECT_EQ(ears.updates.calls.back(), 6);
    EXPECT_EQ(SD::Load(SD::KEY_FORGE, -1), 6);
    scene.Step(2);
    EXPECT_EQ(ears.ingots.calls.size(), 1u);
    scene.Step(0.5f);  // the stored half second makes up the rest
    EXPECT_EQ(ears.ingots.calls.size(), 2u);
}

TEST_F(ForgeMasterTest, EmptyDepositsChangeNothing) {
    startMaster(5);
    for (int amount : {0, -7}) ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, amount);
    EXPECT_TRUE(ears.updates.calls.empty());
    EXPECT_EQ(SD::Load(SD::KEY_FORGE, -1), 5);
}

// The sum would be 2,500,000,000, above the largest 32-bit int, so the forge holds that maximum,
// and the same amount is both announced and saved.
TEST_F(ForgeMasterTest, ADepositThatWouldWrapStopsAtTheLargestAmount) {
    startMaster(2'000'000'000);
    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 500'000'000);
    EXPECT_EQ(ears.updates.calls.back(), 2'147'483'647);
    EXPECT_EQ(SD::Load(SD::KEY_FORGE, -1), 2'147'483'647);
}

// One frame makes at most one ingot, however much time it brings. From 7.5 seconds 4.5 are
// carried, and the next 0.1 makes that 4.6, enough for a second ingot with 1.6 left. The last step
// reaches 3.1.
TEST_F(ForgeMasterTest, ALongFrameMakesOneIngotAndCarriesTheSurplus) {
    startMaster(100);
    scene.Step(7.5f);
    EXPECT_EQ(ears.ingots.calls.size(), 1u);
    scene.Step(0.1f);
    EXPECT_EQ(ears.ingots.calls.size(), 2u);
    scene.Step(0);
    EXPECT_EQ(ears.ingots.calls.size(), 2u);
    scene.Step(1.3f);  // 1.6 carried, so 2.9 in all
    EXPECT_EQ(ears.ingots.calls.size(), 2u);
    scene.Step(0.2f);
    EXPECT_EQ(ears.ingots.calls.size(), 3u);
    EXPECT_EQ(ears.updates.calls, (std::vector<int>{94, 88, 82}));
}

// The level-up channel carries the saved number and not Level(): 1 here stands for level 2, whose
// price is 7,200.
TEST_F(ForgeMasterTest, UpgradeRaisesTheLevelUntilTheTop) {
    startMaster(0, 0);
    ChannelTestAccess::raise(GoldManagerChannels::onForgeMasterUpgrade, 1);
    EXPECT_EQ(ears.levelUps.calls, (std::vector<int>{1}));
    EXPECT_EQ(SD::Load(SD::KEY_FORGEMASTERLV, -1), 1);
    master->PurchaseUpgrade();  // the next price follows the new level at once
    EXPECT_EQ(ears.purchases.calls, (std::vector<std::tuple<int, bool>>{{7'200, false}}));
}

TEST_F(ForgeMasterTest, AtTheTopLevelThePurchaseIsFlaggedAndUpgradesDoNothing) {
    startMaster(0, 50);
    master->PurchaseUpgrade();
    EXPECT_EQ(ears.purchases.calls, (std::vector<std::tuple<int, bool>>{{3'182'400, true}}));
    ChannelTestAccess::raise(GoldManagerChannels::onForgeMasterUpgrade, 1);
    EXPECT_TRUE(ears.levelUps.calls.empty());
    EXPECT_EQ(master->Level(), 51);
}

TEST_F(ForgeMasterTest, ForgeLevelCardsRaiseTheLevelClampedAtTheTop) {
    struct Case {
        int level;
        CardType type;
        int value;
        std::vector<int> raised;
        int after;
    };
    // Levels here are saved numbers, which stop at 50. The first card would lead to 53 and is held
    // at 50; the gold card leaves the level alone and raises nothing.
    for (const Case& c : {Case{48, CardType::ForgeLevelUp, 5, {50}, 50},
                          Case{3, CardType::ForgeLevelUp, 2, {5}, 5}, Case{3, CardType::Gold, 5, {}, 3}}) {
        SCOPED_TRACE(c.level);
        Scene fresh;
        SD::Save(SD::KEY_FORGEMASTERLV, c.level);
        linkedMaster(fresh);
        fresh.Step(0);
        // The recorder outlives the scene of each case, so it still holds the previous case's
        // calls.
        ears.levelUps.calls.clear();
        Card card;
        card.Type = c.type;
        card.Value = c.value;
        ChannelTestAccess::raise(CardManagerChannels::onDraw, card);
        EXPECT_EQ(ears.levelUps.calls, c.raised);
        EXPECT_EQ(SD::Load(SD::KEY_FORGEMASTERLV, -1), c.after);
    }
}

// Each step of 3 seconds makes exactly one ingot, so index i is ingot i + 1, and the tenth,
// twentieth and thirtieth are worth 24, four times the rate. Thirty ingots cost 180 of the 1000
// gold, so the forge does not run short.
TEST_F(ForgeMasterTest, EveryTenthIngotIsBloodOnlyWithTheAbility) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        Scene fresh;
        SD::Save(SD::KEY_FORGE, 1000);
        SD::Save(SD::KEY_FORGEMASTERLV, 0);
        if (owned)
            SD::Save(SD::KEY_ABILITY[4], true);
        else
            SD::Delete(SD::KEY_ABILITY[4]);
        linkedMaster(fresh);
        ears.ingots.calls.clear();
        ears.updates.calls.clear();
        fresh.Step(0);
        for (int i = 0; i < 30; ++i) fresh.Step(3);

        ASSERT_EQ(ears.ingots.calls.size(), 30u);
        for (int i = 0; i < 30; ++i) {
            bool blood = owned && (i + 1) % 10 == 0;
            EXPECT_EQ(ears.ingots.calls[i], (Ingot{blood ? 24 : 6, blood})) << "ingot " << i + 1;
            EXPECT_EQ(ears.updates.calls[i],
                      1000 - 6 * (i + 1));  // a blood ingot costs the forge the ordinary rate
        }
    }
}

// The boosts add to the base factor of 1: 1 + 2 + 1 gives 40 fps, 30 once the 5-second boost ends,
// and 10 after the 10-second one. The checks stand a second to either side of each end. The large
// amount of gold matters, since an idle master plays its clip at the plain rate.
TEST_F(ForgeMasterTest, OverlappingBoostsAddAndEachTakesBackItsOwn) {
    startMaster(1'000'000);
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 2.0f, 1, 10);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::TwoMinBoost, 1.0f, 1, 5);
    ChannelTestAccess::raise(AdManagerChannels::onAdWatched, AdID::IdleReward, 7.0f, 1, 30);  // not a boost
    struct Check {
        int second;
        float fps;
    };
    int now = 0;
    // The clip rate shows the production factor of the frame.
    for (Check c : {Check{1, 40}, Check{4, 40}, Check{6, 30}, Check{9, 30}, Check{11, 10}, Check{40, 10}}) {
        stepSeconds(c.second - now);
        now = c.second;
        EXPECT_FLOAT_EQ(animator->clipFps(), c.fps) << "at " << c.second << " s";
    }
}

// The last ten seconds go past the moment the boost would have ended. If its end were still
// pending, it would take 2 off a factor that no longer holds it, and the clip rate would leave 10.
TEST_F(ForgeMasterTest, ABoostRunningWhenTheMasterIsSwitchedOffIsGoneWhenItComesBack) {
    startMaster(1'000'000);
    ChannelTestAccess::raise(MiningSpecialChannels::onBoost, 2.0f, 1, 10);
    scene.Step(1);
    EXPECT_FLOAT_EQ(animator->clipFps(), 30);
    master->gameObject().SetActive(false);
    master->gameObject().SetActive(true);
    stepSeconds(2);
    EXPECT_FLOAT_EQ(animator->clipFps(), 10);
    stepSeconds(10);
    EXPECT_FLOAT_EQ(animator->clipFps(), 10);
}

// The belt is created before the master and so steps first, which lets the master see the 6 in the
// same frame and play at 10 * 6 = 60 fps.
TEST_F(ForgeMasterTest, TheBeltsFactorSpeedsProductionAndTheClip) {
    belt =
        &linkedBelt(scene, scene.CreateObject("Belt"), scene.CreateObject("Camera").AddComponent<Camera>());
    startMaster(100);
    belt->swipe.Swipe(1);
    scene.Step(0);
    EXPECT_FLOAT_EQ(belt->Boost, 6);
    EXPECT_FLOAT_EQ(animator->clipFps(), 60);

    // Held at 6, half a second of work is a whole ingot.
    belt->setEnabled(false);
    belt->Boost = 6;
    scene.Step(0.25f);
    EXPECT_TRUE(ears.ingots.calls.empty());
    scene.Step(0.25f);
    EXPECT_EQ(ears.ingots.calls.size(), 1u);
}

TEST_F(ForgeMasterTest, ABeltThatHasNotSteppedHoldsTheMasterBack) {
    // The master steps before the belt here, so in the first frame it reads the belt's initial 0.
    startMaster(100);
    belt =
        &linkedBelt(scene, scene.CreateObject("Belt"), scene.CreateObject("Camera").AddComponent<Camera>());
    // Replaces the idle belt that startMaster linked, whose factor of 1 would have let the first 3
    // seconds make an ingot.
    master->belt = belt;
    scene.Step(3);
    EXPECT_TRUE(ears.ingots.calls.empty());
    EXPECT_FLOAT_EQ(belt->Boost, 1);
    // The first frame left the belt at factor 1 but gave the master 3 * 0 seconds of work, so this
    // frame has to supply all 3.
    scene.Step(3);
    EXPECT_EQ(ears.ingots.calls.size(), 1u);
}

// Skin -1 stands for Default and the others count up from 0 at TheYoungKing, so 1 is DarkLord and
// 4 LordOfDwarves. A new skin keeps the On or Off state: the clip turns to On only with the 6 gold
// that meet the rate. The steps of no time are there because the clip is chosen in a frame.
TEST_F(ForgeMasterTest, TheSkinPicksTheClips) {
    SD::Save(SD::KEY_FORGESKIN, 4);
    startMaster(0);
    EXPECT_EQ(masterClip(), "FMLordOfDwarvesOff");
    ChannelTestAccess::raise(BuyForgeMasterDialogueChannels::onSkinUpdate, 1);
    scene.Step(0);
    EXPECT_EQ(masterClip(), "FMDarkLordOff");
    ChannelTestAccess::raise(BuyForgeMasterDialogueChannels::onSkinUpdate, -1);
    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 6);
    scene.Step(0);
    EXPECT_EQ(masterClip(), "FMDefaultOn");
}

TEST_F(ForgeMasterTest, HammerFramesPlayAForgePunchThroughThePool) {
    AudioCapture audio;
    std::vector<TemplateRef> sounds;
    for (const char* sound : {"ForgePunch1", "ForgePunch2"})
        sounds.push_back(Template::make(std::string("SFX") + sound, [sound](GameObject& root) {
            // The lambda copies the pointer, as the loop variable is gone when the pool builds its
            // objects; the literal it points to stays.
            root.AddComponent<AudioSource>().sound = sound;
        }));
    {
        // The pool takes its list when it wakes.
        Scene::Batch batch(scene);
        scene.CreateObject("Pool").AddComponent<Spawnery>().prefabPool = sounds;
        scene.CreateObject("Sound Effects").AddComponent<SfxManager>();
    }
    ASSERT_NE(SfxManager::Instance, nullptr);

    startMaster(1'000'000);
    // Four seconds at 10 fps are 40 clip frames and about 20 hammer frames, so asking for 15
    // leaves room for rounding at the frame edges.
    for (int i = 0; i < 40; ++i) scene.Step(0.1f);

    const std::vector<std::string>& played = audio.sounds();
    EXPECT_GE(played.size(), 15u);  // a hammer frame every other frame of a 10 fps clip
    int first = 0;
    for (const std::string& sound : played) {
        EXPECT_TRUE(sound == "ForgePunch1" || sound == "ForgePunch2") << sound;
        first += sound == "ForgePunch1";
    }
    // A count above zero but below the total means that both sounds were played.
    EXPECT_GT(first, 0);
    EXPECT_LT(first, static_cast<int>(played.size()));
}

}  // namespace
}  // namespace gf

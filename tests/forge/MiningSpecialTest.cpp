/*
 * Runs the special bar, its boost and the bell through simulated seconds, checking them by
 * recorded channel calls, the static Current values and the saved numbers. Time moves only when a
 * test steps a scene, so every count of seconds follows from the steps taken. Several tests open a
 * fresh scene per case while the save store and the recorders are shared, so they reset saved keys
 * and clear recorded calls between cases. The order of the cases matters where an ability is saved
 * in the last pass only.
 */
#include "forge/MiningSpecial.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/Card.h"
#include "core/ChannelRecorder.h"
#include "core/SD.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "forge/SpecialBar.h"
#include "forge/SpecialButton.h"

namespace gf {
namespace {

using Triple = std::tuple<float, int, int>;

// The recorders are created before any scene object, so they also catch what a special raises on
// its very first step.
struct SpecialEars {
    ChannelRecorder<MiningSpecial::onSpecialFill> fills;
    ChannelRecorder<MiningSpecial::onBoost> boosts;
    ChannelRecorder<MiningSpecial::onTap> taps;
};

class MiningSpecialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The automatic bell waits for random delays; a fixed seed makes them the same on every
        // run.
        Random::seed(3);
        SD::setStore(&store);
    }
    void TearDown() override { SD::setStore(nullptr); }

    // The bar and its button as the scene has them: the fill on a clipped sprite, the lit picture apart.
    MiningSpecial& start() { return start(scene); }
    // The special, fill and lit members are pointed at the objects made last, so they may be used
    // only while the scene passed in is alive.
    MiningSpecial& start(Scene& into) {
        GameObject& object = into.CreateObject("Special");
        special = &object.AddComponent<MiningSpecial>();
        GameObject& bar = into.CreateObject("Bar");
        fill = &bar.AddComponent<ClippedSprite>();
        bar.AddComponent<SpecialBar>();
        lit = &into.CreateObject("Lit");
        into.CreateObject("Button").AddComponent<SpecialButton>().spriteOn = lit;
        into.Step(0);
        return *special;
    }
    void seconds(float s, float frame = 0.25f) {
        // With the default frame, one second is four steps. The small tolerance keeps a rounded
        // sum of other frame lengths from adding an extra step.
        for (float t = 0; t < s - 1e-4f; t += frame) scene.Step(frame);
    }
    void ownAbility(int n) { SD::Save(SD::KEY_ABILITY[n], true); }

    MemorySaveStore store;
    SpecialEars ears;
    Scene scene;
    MiningSpecial* special = nullptr;
    ClippedSprite* fill = nullptr;
    GameObject* lit = nullptr;
};

TEST_F(MiningSpecialTest, TheBarFillsAPointASecondAndIsFullAfterItsLength) {
    for (bool faster : {false, true}) {
        SCOPED_TRACE(faster);
        // The first pass leaves a full bar in the store; without this the second would not begin
        // at zero.
        SD::Delete(SD::KEY_SPECIAL);
        if (faster) ownAbility(5);
        Scene fresh;
        auto& s = fresh.CreateObject("Special").AddComponent<MiningSpecial>();
        ears.fills.calls.clear();
        fresh.Step(0);
        // Ability 5 halves the time to fill from 600 to 300 seconds.
        const int total = faster ? 300 : 600;
        ASSERT_EQ(s.TotalSeconds(), total);
        for (int i = 0; i < total - 1; ++i) fresh.Step(1);
        // The starting step writes 0 and each later second writes once, so total - 1 seconds make
        // total calls. The last one is (total - 1) / total, for example 599 / 600, still short of
        // full.
        EXPECT_EQ(ears.fills.calls.size(), static_cast<std::size_t>(total));
        EXPECT_FLOAT_EQ(ears.fills.calls[0], 0);
        EXPECT_FLOAT_EQ(ears.fills.calls[1], 1.0f / total);
        EXPECT_FLOAT_EQ(ears.fills.calls[2], 2.0f / total);
        EXPECT_LT(ears.fills.calls.back(), 1);
        fresh.Step(1);
        EXPECT_FLOAT_EQ(ears.fills.calls.back(), 1);
        fresh.Step(1);  // full stays full, and is still written every second
        EXPECT_FLOAT_EQ(ears.fills.calls.back(), 1);
        // One call at the start, total seconds to fill the bar and one second beyond it make total
        // + 2.
        EXPECT_EQ(ears.fills.calls.size(), static_cast<std::size_t>(total + 2));
        // The saved count stops at total although another second has passed. The default of -1
        // tells a missing key from a saved 0.
        EXPECT_EQ(SD::Load(SD::KEY_SPECIAL, -1), total);
    }
}

TEST_F(MiningSpecialTest, TheFillShowsOnTheBarAndLightsTheButtonOnlyWhenFull) {
    struct Case {
        int saved;
        float shown;
        bool lit;
        int afterAStep;
    };
    // A saved value beyond the bar (the ability has halved it since) shows full and is brought down.
    for (Case c :
         {Case{150, 0.25f, false, 151}, Case{600, 1, true, 600}, Case{2'147'483'647, 1, true, 600}}) {
        SCOPED_TRACE(c.saved);
        SD::Save(SD::KEY_SPECIAL, c.saved);
        Scene fresh;
        start(fresh);
        // The fill is drawn by moving the right clip edge only: 150 of 600 points gives 0.25.
        EXPECT_FLOAT_EQ(fill->clipLeft, 0);
        EXPECT_FLOAT_EQ(fill->clipRight, c.shown);
        EXPECT_EQ(lit->activeSelf(), c.lit);
        // One second turns 150 into 151, while 600 stays put. The largest int must be brought down
        // to 600 without one being added to it first, which would overflow.
        fresh.Step(1);
        EXPECT_EQ(SD::Load(SD::KEY_SPECIAL, -1), c.afterAStep);
    }
}

TEST_F(MiningSpecialTest, AClickOnTheFullBarEmptiesItAndBoostsForItsSeconds) {
    // Starting one point short lets a single second make the difference between a click that does
    // nothing and one that boosts.
    SD::Save(SD::KEY_SPECIAL, 599);
    start();
    special->SpecialClicked();  // one short: nothing
    EXPECT_TRUE(ears.boosts.calls.empty());
    scene.Step(1);
    ASSERT_TRUE(lit->activeSelf());

    special->SpecialClicked();
    EXPECT_FLOAT_EQ(ears.fills.calls.back(), 0);
    EXPECT_FALSE(lit->activeSelf());
    EXPECT_EQ(SD::Load(SD::KEY_SPECIAL, -1), 0);
    // The values are power, inv and seconds, the same three that the Current statics hold
    // afterwards.
    EXPECT_EQ(ears.boosts.calls, (std::vector<Triple>{{2.0f, 1, 60}}));
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 60);
    EXPECT_FLOAT_EQ(MiningSpecial::CurrentPower, 2);
    EXPECT_EQ(MiningSpecial::CurrentInv, 1);
    special->SpecialClicked();  // empty again: no second boost
    EXPECT_EQ(ears.boosts.calls.size(), 1u);

    seconds(1);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 59);
    // 1 + 58 seconds leave one of the 60, and the power must still be 2; it drops to 1 only when
    // the count reaches 0.
    seconds(58);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 1);
    EXPECT_FLOAT_EQ(MiningSpecial::CurrentPower, 2);
    seconds(1);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 0);
    EXPECT_FLOAT_EQ(MiningSpecial::CurrentPower, 1);
    EXPECT_EQ(MiningSpecial::CurrentInv, 1);
}

TEST_F(MiningSpecialTest, BellTapsStackUpToTheBellPowerAndFallBackWhenTheirTimeRunsOut) {
    struct Case {
        int power;
        std::vector<float> gaps;  // seconds before each tap
        std::vector<int> stacks;
    };
    // With power 1 the stack cannot pass 1. With power 3 quick taps give 1, 2, 3 and then stay at
    // 3. In the last case the second tap makes a stack of 2 that lasts 2 seconds, so the 2.0 gap
    // outlives it and the third tap counts as 1.
    for (const Case& c :
         {Case{1, {0, 0.5f, 0.5f, 1.5f}, {1, 1, 1, 1}}, Case{3, {0, 0.5f, 0.5f, 0.5f}, {1, 2, 3, 3}},
          // A pause as long as the stack's seconds starts over at one.
          Case{3, {0, 0.5f, 2.0f, 0.5f}, {1, 2, 1, 2}}}) {
        SCOPED_TRACE(c.power);
        SD::Save(SD::KEY_BELL, c.power);
        Scene fresh;
        auto& s = fresh.CreateObject("Special").AddComponent<MiningSpecial>();
        fresh.Step(0);
        ears.taps.calls.clear();
        std::vector<Triple> expected;
        for (std::size_t i = 0; i < c.gaps.size(); ++i) {
            for (float t = 0; t < c.gaps[i] - 1e-4f; t += 0.25f) fresh.Step(0.25f);
            s.BellTap();
            // The stack size is expected twice because a tap sends both the stack and its length
            // in seconds, and the two are equal here.
            expected.emplace_back(0.5f, c.stacks[i], c.stacks[i]);
        }
        EXPECT_EQ(ears.taps.calls, expected);
    }
}

TEST_F(MiningSpecialTest, TheAutomaticBellRingsAFullStackOnlyWithItsAbility) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        SD::Save(SD::KEY_BELL, 2);
        // The ability stays in the store once saved, so the pass without it has to come first.
        if (owned) ownAbility(3);
        Scene fresh;
        fresh.CreateObject("Special").AddComponent<MiningSpecial>();
        fresh.Step(0);
        ears.taps.calls.clear();
        std::vector<double> when;
        // 480 frames of a quarter second make 120 seconds.
        for (int i = 0; i < 4 * 120; ++i) {
            std::size_t before = ears.taps.calls.size();
            fresh.Step(0.25f);
            // The time of a ring is taken after the frame in which the recorder grew, so it can be
            // off by up to one frame.
            if (ears.taps.calls.size() > before) when.push_back(Time::time());
        }
        if (!owned) {
            EXPECT_TRUE(ears.taps.calls.empty());
            continue;
        }
        ASSERT_GE(when.size(), 6u);
        // An automatic ring gives the whole stack at once: with bell power 2 the first is already
        // 2, where a first tap by hand would give 1.
        for (const Triple& tap : ears.taps.calls) EXPECT_EQ(tap, (Triple{0.5f, 2, 2}));
        for (std::size_t i = 1; i < when.size(); ++i) {
            // The delay lies between 5 and 20 seconds, and one frame of 0.25 is allowed on either
            // side.
            EXPECT_GE(when[i] - when[i - 1], 5 - 0.25);
            EXPECT_LE(when[i] - when[i - 1], 20 + 0.25);
        }
    }
}

TEST_F(MiningSpecialTest, BellCardsRaiseAndSaveTheBellPowerWhateverWasSaved) {
    struct Case {
        bool saved;
        int value;
        int after;
    };
    // An absurd saved power is brought into range rather than overflowing the next tap.
    for (Case c : {Case{false, 0, 3}, Case{true, -4, 3}, Case{true, 2'147'483'647, 10'000}}) {
        // Two bell cards with a gold card between them raise the power by two. A missing key and a
        // saved -4 both count as 1, giving 3, and the largest int is held at 10,000.
        SCOPED_TRACE(c.value);
        if (c.saved)
            SD::Save(SD::KEY_BELL, c.value);
        else
            SD::Delete(SD::KEY_BELL);
        Scene fresh;
        auto& s = fresh.CreateObject("Special").AddComponent<MiningSpecial>();
        fresh.Step(0);
        Card bell;
        bell.Type = CardType::BellUpgrade;
        bell.Value = 50;  // not used: one card is one stack
        Card other;
        other.Type = CardType::Gold;
        for (const Card* card : {&bell, &other, &bell})
            ChannelTestAccess::raise(CardManagerChannels::onDraw, *card);
        EXPECT_EQ(SD::Load(SD::KEY_BELL, -1), c.after);
        ears.taps.calls.clear();
        // No time passes between these taps, so the stack cannot run out. The fourth is stopped at
        // 3 when the power is 3 and reaches 4 when it is 10,000.
        for (int i = 0; i < 4; ++i) s.BellTap();
        EXPECT_EQ(std::get<1>(ears.taps.calls.back()), std::min(4, c.after));
    }
}

TEST_F(MiningSpecialTest, TheDeveloperBoostTouchesNothingButTheListeners) {
    SD::Save(SD::KEY_SPECIAL, 42);
    start();
    // The call reaches the recorders with its own power and length, yet neither starts the
    // countdown nor spends the 42 saved points.
    special->HaxBooster();
    EXPECT_EQ(ears.boosts.calls, (std::vector<Triple>{{10.0f, 0, 3600}}));
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 0);
    EXPECT_FLOAT_EQ(MiningSpecial::CurrentPower, 1);
    EXPECT_EQ(SD::Load(SD::KEY_SPECIAL, -1), 42);
}

TEST_F(MiningSpecialTest, ABoostRunningWhenTheBarIsSwitchedOffComesBackToRest) {
    SD::Save(SD::KEY_SPECIAL, 600);
    start();
    special->SpecialClicked();
    seconds(10);
    ASSERT_EQ(MiningSpecial::CurrentSeconds, 50);
    // The statics outlive the component, so switching the object off has to put them back itself;
    // the checks follow without a step.
    special->gameObject().SetActive(false);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 0);
    EXPECT_FLOAT_EQ(MiningSpecial::CurrentPower, 1);
    EXPECT_EQ(MiningSpecial::CurrentInv, 1);
    special->gameObject().SetActive(true);
    // Longer than the 50 seconds that were left, so a boost that resumed, or one that ran out
    // late, would be noticed.
    seconds(60);
    EXPECT_EQ(MiningSpecial::CurrentSeconds, 0);
    EXPECT_FLOAT_EQ(MiningSpecial::CurrentPower, 1);
}

}  // namespace
}  // namespace gf

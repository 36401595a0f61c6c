/*
 * Checks that the gold, forge and level counters start from the saved value and then follow their
 * channels. A test fills the in-memory store, adds the counter to an object and steps the scene by
 * 0 so that it starts. It then raises a channel message and reads the text at once, with no
 * further step, so the counters must update inside the message itself.
 */
#include "ui/GoldDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "kit/SpecialText.h"
#include "ui/ForgeMasterDisplay.h"
#include "ui/ForgeMasterLevelDisplay.h"
#include "ui/GlyphRow.h"

namespace gf {
namespace {

class CountersTest : public ::testing::Test {
  protected:
    void SetUp() override { SD::setStore(&store); }
    // The store is a member of the fixture, so SD must let go of its address before the fixture is
    // destroyed.
    void TearDown() override { SD::setStore(nullptr); }

    MemorySaveStore store;
    Scene scene;
};

// The two glyph counters differ only in what they hear and which saved amount they start from.
struct GlyphCounterCase {
    const char* name;
    // Returns the base type so that one loop can disable either counter without knowing its class.
    std::function<Component&(GameObject&)> add;
    SaveKey<std::int32_t> key;
    std::function<void(int)> raise;
};

std::vector<GlyphCounterCase> glyphCounters() {
    return {
        {"gold", [](GameObject& o) -> Component& { return o.AddComponent<GoldDisplay>(); }, SD::KEY_GOLD,
         [](int v) { ChannelTestAccess::raise(GoldManagerChannels::onGoldUpdated, v); }},
        {"forge", [](GameObject& o) -> Component& { return o.AddComponent<ForgeMasterDisplay>(); },
         SD::KEY_FORGE, [](int v) { ChannelTestAccess::raise(ForgeMasterChannels::onUpdate, v); }},
    };
}

TEST_F(CountersTest, GlyphCountersStartFromTheSavedAmountFollowChangesAndStopWhenDisabled) {
    for (const GlyphCounterCase& c : glyphCounters()) {
        SCOPED_TRACE(c.name);
        // Saved before the counter is added and started, since the first text must come from the
        // store: 2,500,000 shows as 2.5M.
        SD::Save(c.key, 2'500'000);
        GameObject& object = scene.CreateObject("Counter");
        GlyphRow row(object);
        Component& counter = c.add(object);
        scene.Step(0);
        EXPECT_EQ(row.shown(), "2.5M");

        c.raise(1500);
        EXPECT_EQ(row.shown(), "1.5K");

        counter.setEnabled(false);
        // A counter still listening would now show 7, so the unchanged 1.5K proves that the
        // message was ignored.
        c.raise(7);
        EXPECT_EQ(row.shown(), "1.5K");
    }
}

TEST_F(CountersTest, AGoldCounterWithNothingSavedShowsZero) {
    GameObject& object = scene.CreateObject("Gold");
    GlyphRow row(object);
    object.AddComponent<GoldDisplay>();
    scene.Step(0);
    EXPECT_EQ(row.shown(), "0");
}

// The ledger may announce a balance in the same frame the counter is made, before it has started.
TEST_F(CountersTest, AGoldUpdateBeforeTheCounterStartedIsShown) {
    // There is no step before the message here, so the counter has to be listening from the moment
    // it is added.
    GameObject& object = scene.CreateObject("Gold");
    GlyphRow row(object);
    object.AddComponent<GoldDisplay>();
    ChannelTestAccess::raise(GoldManagerChannels::onGoldUpdated, 999);
    EXPECT_EQ(row.shown(), "999");
}

TEST_F(CountersTest, LevelCountsFromOneForThePlayer) {
    GameObject& object = scene.CreateObject("Level");
    auto& label = object.AddComponent<TextLabel>();
    object.AddComponent<ForgeMasterLevelDisplay>();
    scene.Step(0);
    EXPECT_EQ(label.text, "LEVEL 1");

    // The channel carries levels counted from 0, so 9 is shown as level 10.
    ChannelTestAccess::raise(ForgeMasterChannels::onLevelUp, 9);
    EXPECT_EQ(label.text, "LEVEL 10");
}

TEST_F(CountersTest, LevelStartsFromTheSavedLevel) {
    // The saved level also counts from 0: 4 is shown as 5.
    SD::Save(SD::KEY_FORGEMASTERLV, 4);
    GameObject& object = scene.CreateObject("Level");
    auto& label = object.AddComponent<TextLabel>();
    object.AddComponent<ForgeMasterLevelDisplay>();
    scene.Step(0);
    EXPECT_EQ(label.text, "LEVEL 5");
}

}  // namespace
}  // namespace gf

#include "core/ClearSaveDataButton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ChannelRecorder.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "scene/CardListChoice.h"

namespace gf {
namespace {

// Logs a removal only if the key was present, so removing absent keys leaves no trace, while
// wiping a key that was saved again would show up twice.
class RecordingStore final : public SaveStore {
  public:
    std::vector<std::string> removed;
    void put(const std::string& key, const SaveValue& value) override { _inner.put(key, value); }
    std::optional<SaveValue> get(const std::string& key) const override { return _inner.get(key); }
    bool exists(const std::string& key) const override { return _inner.exists(key); }
    void remove(const std::string& key) override {
        if (_inner.exists(key)) removed.push_back(key);
        _inner.remove(key);
    }

  private:
    MemorySaveStore _inner;
};

// Stands in for the game scene: it reads the balance as the ledger would and presses the reset
// button in the frame a test asks for.
struct StandIn {
    static inline int builds = 0;
    static inline std::int32_t goldSeen = -1;
    static inline bool pressReset = false;
    static inline bool sceneKeptThroughTheFrame = false;
};

class GoldReader : public Component {
  public:
    void Awake() override {
        ++StandIn::builds;
        // The default of 0 is what a wiped store yields. It differs from the -1 set before each
        // test, which means that no scene has been built.
        StandIn::goldSeen = SD::Load(SD::KEY_GOLD, 0);
    }
};

class ResetPresser : public Component {
  public:
    ClearSaveDataButton* button = nullptr;
    void Update(float) override {
        if (!StandIn::pressReset) return;
        // Cleared before the press, so that the rebuilt scene does not press the button again.
        StandIn::pressReset = false;
        button->DeleteSaveData();
        // Read straight after the press: the scene must still be the active one, since other
        // components have yet to finish the frame.
        StandIn::sceneKeptThroughTheFrame = SceneManager::active() == &scene();
    }
};

// Goes on saving after the reset was pressed, as the forge's deposits and the belt's ingots do in the
// rest of that frame, and as a component may when the scene is torn down.
class LateSaver : public Component {
  public:
    void Update(float) override { SD::Save(SD::KEY_FORGE, 9); }
    void OnDisable() override { SD::Save(SD::KEY_CONVEYOR, 9); }
};

// The late forge save tests something only if it follows the press in the same frame, so LateSaver
// stays behind ResetPresser.
void buildStandIn(Scene& scene) {
    GameObject& root = scene.CreateObject("Reset");
    root.AddComponent<GoldReader>();
    auto& button = root.AddComponent<ClearSaveDataButton>();
    root.AddComponent<ResetPresser>().button = &button;
    root.AddComponent<LateSaver>();
}

class ClearSaveDataButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        StandIn::builds = 0;
        StandIn::goldSeen = -1;
        StandIn::sceneKeptThroughTheFrame = false;
        SceneManager::Register("Mining", buildStandIn);
    }
    void TearDown() override {
        // Unloading comes first because LateSaver saves once more as it is disabled and still
        // needs the store then.
        SceneManager::Unload();
        SD::setStore(nullptr);
    }

    RecordingStore store;
};

TEST_F(ClearSaveDataButtonTest, WipesProgressInOrderKeepsSettingsAndThePlayersOwnFiguresAndRestartsTheScene) {
    const std::vector<std::string> progress = {"goldStorage",     "forgeStorage",  "mineStates",
                                               "conveyorStorage", "forgeMasterLv", "specialBarValue",
                                               "selectedSkin",    "cards",         "bellPower"};
    for (const std::string& key : progress) store.put(key, std::int32_t{42});
    std::vector<std::string> expectedOrder = progress;
    // The expected order alternates: skin0, ability0, skin1, ability1 and so on up to index 9. The
    // key skin10, stored further down, lies just outside that range and must survive.
    for (int i = 0; i < 10; ++i) {
        for (const char* prefix : {"skin", "ability"}) {
            std::string key = prefix + std::to_string(i);
            store.put(key, true);
            expectedOrder.push_back(key);
        }
    }
    for (const char* key : {"statsGoldEarned", "statsBestGoldPerSecond", "statsMinesBought",
                            "statsForgeLevelsBought", "statsCardsDrawn", "statsIdleGold"}) {
        store.put(key, std::int64_t{7});
        expectedOrder.push_back(key);
    }
    const std::vector<std::string> kept = {"sfxEnabled",     "sleep",          "pauseDate",
                                           "lastAd",         "skin10",         "statsTimePlayed",
                                           "statsStartDate", "statsAdsWatched"};
    for (const char* key : {"statsTimePlayed", "statsStartDate", "statsAdsWatched"})
        store.put(key, std::int64_t{7});
    store.put("sfxEnabled", false);
    // The settings get values unlike the defaults they are read with later, -2 against -1 and
    // false against true, so a wiped setting cannot pass for a kept one.
    store.put("sleep", std::int32_t{-2});
    store.put("pauseDate", std::int64_t{630'000'000'000'000'000});
    store.put("lastAd", std::int64_t{630'000'000'000'000'001});
    store.put("skin10", true);

    SceneManager::LoadNow("Mining");
    ASSERT_EQ(StandIn::goldSeen, 42);
    StandIn::pressReset = true;
    SceneManager::Step(0.1f);

    // Each key is expected once, although the old scene saved again after the press. That holds
    // only if the wipe is a single pass made after the teardown.
    EXPECT_EQ(store.removed, expectedOrder);
    // Also what the old scene saved after the press, in that frame and in its teardown.
    for (const std::string& key : expectedOrder) EXPECT_FALSE(store.exists(key)) << key;
    for (const std::string& key : kept) EXPECT_TRUE(store.exists(key)) << key;
    EXPECT_EQ(SD::Load(SD::KEY_SLEEP, -1), -2);
    EXPECT_FALSE(SD::Load(SD::KEY_SFX, true));
    EXPECT_TRUE(StandIn::sceneKeptThroughTheFrame);
    // Two builds within one step: the first from LoadNow, the second from the restart. The new
    // scene has not updated yet, so its own LateSaver has written nothing.
    EXPECT_EQ(StandIn::builds, 2);
    EXPECT_EQ(StandIn::goldSeen, 0);
}

// The old game's boost goes with it, but the run's own listeners hear the new game and the card list a
// designer chose is dealt again.
TEST_F(ClearSaveDataButtonTest, ANewGameForgetsTheOldOnesStateButNotTheRunsListenersOrChoices) {
    // Subscribed before the scene is loaded and owned by the test, so it depends on neither the
    // old scene nor the new one.
    const ChannelRecorder<GoldManagerChannels::onGoldUpdated> heard;
    chooseCardList(TextAsset{"designer's deck", "<CardDatabase/>"});
    MiningSpecialChannels::CurrentPower = 3.0f;
    SceneManager::LoadNow("Mining");
    StandIn::pressReset = true;
    SceneManager::Step(0.1f);
    ASSERT_EQ(StandIn::builds, 2);

    EXPECT_FLOAT_EQ(MiningSpecialChannels::CurrentPower, 1.0f);
    ChannelTestAccess::raise(GoldManagerChannels::onGoldUpdated, 5);
    // Exactly one call shows two things: the listener survived the restart, and the restart itself
    // announced no gold.
    EXPECT_EQ(heard.calls, std::vector<int>{5});
    EXPECT_EQ(chosenCardList().name, "designer's deck");
}

}  // namespace
}  // namespace gf

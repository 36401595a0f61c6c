/*
 * Raises the deposit and ingot channels by hand and checks which texts a Forge puts under its gain
 * and loss start points, and how they travel to the end points. The fixture wires the forge to
 * four points and a text prefab before its first step, so a raised channel has somewhere to spawn.
 * Each test then reads the start point's children, steps the scene, and looks at positions between
 * the two ends.
 */
#include "forge/Forge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "kit/FloatingText.h"

namespace gf {
namespace {

// Gain texts rise from (0, 2) to (0, 4), loss texts from (1, 1) to (3, 1).
class ForgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& object = scene.CreateObject("Forge");
        forge = &object.AddComponent<Forge>();
        forge->gainStart = &point("Gain Start", {0, 2, 0});
        forge->gainEnd = &point("Gain End", {0, 4, 0});
        forge->lossStart = &point("Loss Start", {1, 1, 0});
        forge->lossEnd = &point("Loss End", {3, 1, 0});
        forge->textPrefab = Template::make("Text", [](GameObject& root) {
            root.AddComponent<TextLabel>();
            root.AddComponent<FloatingText>();
        });
        scene.Step(0);
    }

    GameObject& point(const char* name, Vec3 at) {
        GameObject& object = scene.CreateObject(name);
        object.setPosition(at);
        return object;
    }

    // Leaves out children already marked for destruction, so a text whose flight is over does not
    // count as shown even if it is still attached.
    static std::vector<std::string> texts(const GameObject* start) {
        std::vector<std::string> shown;
        for (GameObject* child : start->children())
            if (!child->destroyRequested()) shown.push_back(child->GetComponent<TextLabel>()->text);
        return shown;
    }

    Scene scene;
    Forge* forge = nullptr;
};

TEST_F(ForgeTest, AnUnloadingShowsAGainThatFliesToItsEnd) {
    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 35);
    // No step lies between raise and check, so the text has to be created while the channel is
    // being raised.
    ASSERT_EQ(texts(forge->gainStart), (std::vector<std::string>{"+35"}));
    GameObject& text = *forge->gainStart->children()[0];
    EXPECT_EQ(text.position(), (Vec3{0, 2, 0}));
    scene.Step(0.5f);
    // Both gain points have x 0, so only y may change; half a second in it must lie strictly
    // between 2 and 4.
    EXPECT_FLOAT_EQ(text.position().x, 0);
    EXPECT_GT(text.position().y, 2);
    EXPECT_LT(text.position().y, 4);
    EXPECT_TRUE(texts(forge->lossStart).empty());
}

TEST_F(ForgeTest, AnEmptyUnloadingShowsNothing) {
    ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, 0);
    EXPECT_TRUE(texts(forge->gainStart).empty());
}

// Ingots that leave at once read as one loss, not as figures piled on each other; one that leaves once
// the first text is under way gets a text of its own.
TEST_F(ForgeTest, AnIngotShowsItsWholeWorthAsALoss) {
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 18, false);
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 24, true);
    // 18 + 24 = 42 in a single text. The two raises differ in their flag, which must not split the
    // sum.
    EXPECT_EQ(texts(forge->lossStart), (std::vector<std::string>{"-42"}));
    GameObject& text = *forge->lossStart->children()[0];
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(text.position().y, 1);
    EXPECT_GT(text.position().x, 1);
    EXPECT_LT(text.position().x, 3);
    ChannelTestAccess::raise(ForgeMasterChannels::onIngot, 6, false);
    EXPECT_EQ(texts(forge->lossStart), (std::vector<std::string>{"-42", "-6"}));
    EXPECT_TRUE(texts(forge->gainStart).empty());
}

}  // namespace
}  // namespace gf

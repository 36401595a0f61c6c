/*
 * Raises a belt deposit straight on the channel, with no belt in the scene, and follows the label
 * the coffer makes for it under the start point until it is gone a second later.
 */
#include "forge/CofferDeposit.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "kit/FloatingText.h"

namespace gf {
namespace {

TEST(CofferDepositTest, EveryDeliveredIngotShowsItsValueFlyingFromStartToEnd) {
    Scene scene;
    auto& coffer = scene.CreateObject("Coffer").AddComponent<CofferDeposit>();
    coffer.start = &scene.CreateObject("Start");
    coffer.start->setPosition({5, 1, 0});
    coffer.end = &scene.CreateObject("End");
    coffer.end->setPosition({5, 3, 0});
    coffer.textPrefab = Template::make("Text", [](GameObject& root) {
        root.AddComponent<TextLabel>();
        root.AddComponent<FloatingText>();
    });
    scene.Step(0);

    ChannelTestAccess::raise(ConveyorBeltChannels::onDeposit, 18);
    ASSERT_EQ(coffer.start->children().size(), 1u);
    GameObject& text = *coffer.start->children()[0];
    EXPECT_EQ(text.GetComponent<TextLabel>()->text, "+18");
    EXPECT_EQ(text.position(), (Vec3{5, 1, 0}));
    // Start and end share x 5, so halfway the label must still be there, while its height is only
    // required to lie strictly between 1 and 3.
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(text.position().x, 5);
    EXPECT_GT(text.position().y, 1);
    EXPECT_LT(text.position().y, 3);
    scene.Step(0.5f);
    EXPECT_TRUE(coffer.start->children().empty());
}

}  // namespace
}  // namespace gf

/*
 * Checks how gold piles on a train's carts shift when an unloading is announced: slot n sits n
 * pitches below the front, a deposit moves the piles up one slot, and a pile already in front is
 * removed.
 */
#include "forge/CartGold.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace gf {
namespace {

class CartGoldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        train = &scene.CreateObject("Train");
        scene.Step(0);
    }

    // Returns a handle because the pile may be destroyed later, and alive() can still be asked
    // then.
    ObjectHandle pileInSlot(int slot, float x = 0) {
        GameObject& pile = scene.CreateObject("Pile", train);
        pile.setLocalPosition({x, -static_cast<float>(slot) * CartGold::cartPitch, 0.25f});
        pile.AddComponent<CartGold>();
        return ObjectHandle(&pile);
    }

    void unload(int amount) {
        ChannelTestAccess::raise(MinecartTrainChannels::onDeposit, amount);
        scene.Step(0);
    }

    Scene scene;
    GameObject* train = nullptr;
};

TEST_F(CartGoldTest, APileMovesOneCartPerUnloadingAndGoesWithTheFrontCart) {
    ObjectHandle front = pileInSlot(0);
    ObjectHandle third = pileInSlot(2, 0.3f);
    ObjectHandle alsoThird = pileInSlot(2);

    // The piles from slot 2 land in slot 1, one pitch below the front.
    unload(35);
    EXPECT_FALSE(front.alive());
    ASSERT_TRUE(third.alive());
    EXPECT_EQ(third.get()->localPosition(), (Vec3{0, -0.5625f, 0}));  // sideways offsets are dropped

    unload(0);  // an empty cart still moves the train's slots
    ASSERT_TRUE(third.alive());
    EXPECT_EQ(third.get()->localPosition(), (Vec3{0, 0, 0}));

    unload(12);
    EXPECT_FALSE(third.alive());
    EXPECT_FALSE(alsoThird.alive());
}

}  // namespace
}  // namespace gf

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace gf {
namespace {

TEST(ObjectTreeTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    a.setLocalPosition({10, 0, 0});
    GameObject& keep = scene.CreateObject("keep");
    keep.setLocalPosition({1, 1, 0});
    keep.SetParent(&a, true);
    EXPECT_EQ(keep.position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(keep.localPosition(), (Vec3{-9, 1, 0}));
    GameObject& drop = scene.CreateObject("drop");
    drop.setLocalPosition({1, 1, 0});
    drop.SetParent(&a, false);
    EXPECT_EQ(drop.position(), (Vec3{11, 1, 0}));
}

TEST(ObjectTreeTest, AHandleToADestroyedObjectSaysSoAndIdentitiesAreNotReused) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& child = scene.CreateObject("child", &a);
    ObjectHandle parentHandle(&a), childHandle(&child);
    int id = a.id();
    scene.Destroy(a);
    EXPECT_TRUE(parentHandle.alive());
    scene.Step(0.1f);
    EXPECT_FALSE(parentHandle.alive());
    EXPECT_FALSE(childHandle.alive());
    EXPECT_GT(scene.CreateObject("b").id(), id);
}

}  // namespace
}  // namespace gf

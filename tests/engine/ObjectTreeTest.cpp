#include <gtest/gtest.h>

#include <string>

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

// World placements are cached and moves mark only what was placed since; a leaf must still see every
// move above it, whichever objects were asked where they are in between.
TEST(ObjectTreeTest, AWorldPlacementFollowsEveryMoveAboveItWhateverWasAskedBefore) {
    // r/m/o: move the root, the middle or the other parent; L/M: ask the leaf or the middle where it
    // is; p: move the middle under the other parent, keeping its local placement.
    for (const std::string steps : {"LrL", "MrrL", "LmrL", "MLrML", "LorpL", "LpoL", "LporrL"}) {
        SCOPED_TRACE(steps);
        Scene scene;
        GameObject& root = scene.CreateObject("root");
        GameObject& other = scene.CreateObject("other");
        GameObject& middle = scene.CreateObject("middle", &root);
        GameObject& leaf = scene.CreateObject("leaf", &middle);
        leaf.setLocalPosition({0.5f, 0, 0});
        auto nudge = [](GameObject& o) { o.setLocalPosition(o.localPosition() + Vec3{1, 2, 0}); };
        for (char step : steps) {
            switch (step) {
                case 'r':
                    nudge(root);
                    break;
                case 'm':
                    nudge(middle);
                    break;
                case 'o':
                    nudge(other);
                    break;
                case 'p':
                    middle.SetParent(&other, false);
                    break;
                case 'M':
                    middle.position();
                    break;
                case 'L':
                    EXPECT_EQ(leaf.position(), leaf.localPosition() + middle.localPosition() +
                                                   middle.parent()->localPosition());
                    break;
            }
        }
    }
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

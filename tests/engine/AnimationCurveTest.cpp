/*
 * Checks the values an animation curve gives between its keys, at them and beyond them, for linear
 * and for tangent-shaped segments.
 */
#include <gtest/gtest.h>

#include "engine/AnimationCurve.h"

namespace gf {
namespace {

TEST(AnimationCurveTest, FollowsItsKeysAndHoldsTheEndValuesOutside) {
    AnimationCurve line({{0, 0, 0, 0}, {2, 4, 0, 0}}, AnimationCurve::Interpolation::Linear);
    // The line rises 4 over 2 units of time, so 0.5 gives 1, while -1 and 3 hold the end values 0
    // and 4.
    const std::pair<float, float> lineCases[] = {{-1, 0}, {0, 0}, {0.5f, 1}, {2, 4}, {3, 4}};
    for (auto [t, v] : lineCases) EXPECT_FLOAT_EQ(line.Evaluate(t), v) << t;

    AnimationCurve ease = AnimationCurve::easeOut();
    for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f})
        EXPECT_NEAR(ease.Evaluate(t), 1 - (1 - t) * (1 - t), 1e-5) << t;
    EXPECT_FLOAT_EQ(ease.Evaluate(1.5f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(AnimationCurveTest, TangentsShapeAHermiteSegmentThatCanOvershoot) {
    // Leaving steeply upwards and arriving steeply downwards bulges above both end values.
    AnimationCurve bump({{0, 0, 0, 4}, {1, 1, -4, 0}});
    // The Hermite sum at 0.6 is 0.384 + 0.648 + 0.576 = 1.608.
    EXPECT_GT(bump.Evaluate(0.6f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(bump.Evaluate(1), 1);
}

}  // namespace
}  // namespace gf

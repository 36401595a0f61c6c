#include "util/StepCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf {
namespace {

// One count asked in turn with each of its inputs changed must never hand back an answer kept for
// other inputs.
TEST(StepCountTest, EachAnswerIsForTheInputsAskedWith) {
    struct Ask {
        float from, step, limit;
        int most;
    };
    const std::vector<Ask> asks = {
        {0, 0.25f, 2, 100}, {0, 0.25f, 2, 100},  // the same again
        {0.5f, 0.25f, 2, 100}, {0.5f, 0.5f, 2, 100}, {0.5f, 0.5f, 3, 100}, {0.5f, 0.5f, 3, 2},
    };
    StepCount count;
    for (const Ask& a : asks) {
        float x = a.from;
        int frames = 0;
        for (; frames < a.most && x < a.limit; ++frames) x += a.step;
        float end = -1;
        const float limit = a.limit;
        EXPECT_EQ(count.count(a.from, a.step, a.limit, a.most, end, [limit](float v) { return v < limit; }), frames);
        EXPECT_EQ(end, x);
    }
}

}  // namespace
}  // namespace gf

#include "mining/DigTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace gf {
namespace {

// One table serves every dig, the way the dwarves share it: each must come out as if its frames had
// been added one by one, whatever the digs before it asked for.
TEST(DigTableTest, EachDigEndsWhereItsFramesAddedOneByOneEnd) {
    struct Dig {
        float step, speed;
        int most;
    };
    const float sixtieth = 1.0f / 60;
    const float landsOnASum = sixtieth + sixtieth + sixtieth;  // the timer after three frames
    const std::vector<Dig> digs = {
        {sixtieth, 2.5f, 1 << 16},
        {sixtieth, 0.7f, 1 << 16},         // shorter than the table already is
        {sixtieth, 3.9f, 1 << 16},         // longer: the table grows
        {sixtieth, landsOnASum, 1 << 16},  // a speed the timer meets exactly
        {sixtieth, 3.9f, 40},              // cut short by the count
        {sixtieth, 3.9f, 0},
        {sixtieth, 0, 1 << 16},            // over at once
        {sixtieth * 2, 2.5f, 1 << 16},     // a boost: another step
        {sixtieth, 2.5f, 1 << 16},         // and back
        {1e-9f, 1e-5f, 5000},              // a step that stops moving the timer
        {8.32989754e-5f, 0.769266009f, 1 << 16},  // sums that have run ahead of whole steps
    };
    DigTable table;
    for (const Dig& d : digs) {
        int frames = 0;
        float expected = 0;
        for (; frames < d.most && expected + d.step < d.speed; ++frames) expected += d.step;
        float end = -1;
        EXPECT_EQ(table.framesBefore(d.step, d.speed, d.most, end), frames) << d.step << " to " << d.speed;
        EXPECT_EQ(end, expected) << d.step << " to " << d.speed;
    }
}

}  // namespace
}  // namespace gf

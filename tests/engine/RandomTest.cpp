/*
 * Checks that game draws and presentation draws come from separate random streams which one seed
 * call resets together.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf {
namespace {

std::vector<float> gameDraws(int presentationDrawsBetween) {
    Random::seed(5);
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(Random::Range(2.0f, 4.0f));
        // The presentation draws fall between the game's own, so a shared stream would change the
        // list from its second entry on.
        for (int j = 0; j < presentationDrawsBetween; ++j) PresentationRandom::Range(1, 3);
    }
    return draws;
}

TEST(RandomTest, LooksAndSoundsNeverMoveTheGamesDraws) {
    EXPECT_EQ(gameDraws(0), gameDraws(3));

    Random::seed(5);
    const float first = PresentationRandom::value();
    Random::seed(5);
    EXPECT_EQ(PresentationRandom::value(), first) << "a seed repeats the presentation stream too";
}

}  // namespace
}  // namespace gf

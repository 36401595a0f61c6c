/*
 * Plays out a ten-second away request twice, once dropped part way and once run to its end, and
 * checks which of the scene's two callbacks is called.
 */
#include "app/AwayPlay.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/SceneManager.h"

namespace gf {
namespace {

// A scene that asks for ten seconds away, and what it hears back.
struct AskedAway {
    bool played = false;
    std::optional<double> cutWithSecondsLeft;

    AskedAway() {
        SceneManager::Register("Away", [this](Scene& scene) {
            scene.playAway(10, [this] { played = true; }, [this](double left) { cutWithSecondsLeft = left; });
        });
        SceneManager::LoadNow("Away");
    }
    ~AskedAway() { SceneManager::Unload(); }
};

TEST(AwayPlayTest, APlayThatEndsEarlyTellsTheSceneWhatWasLeftAndAWholeOneOnlyThatItPlayed) {
    {
        AskedAway scene;
        {
            AwayPlay away;
            ASSERT_TRUE(away.begin());
            // Sixty steps are one second of the ten, so a tenth is done and 9 seconds are left
            // when the scope drops the play.
            EXPECT_TRUE(away.step(60));
            EXPECT_NEAR(away.done(), 0.1, 1e-9);
        }
        EXPECT_FALSE(scene.played);
        ASSERT_TRUE(scene.cutWithSecondsLeft);
        EXPECT_NEAR(*scene.cutWithSecondsLeft, 9.0, 1e-4);
    }
    AskedAway scene;
    {
        AwayPlay away;
        ASSERT_TRUE(away.begin());
        // More than the 600 steps the ten seconds hold, so the play finishes inside this call.
        EXPECT_FALSE(away.step(1000));
        EXPECT_FALSE(AwayPlay{}.begin()) << "the request was taken";
    }
    EXPECT_TRUE(scene.played);
    EXPECT_FALSE(scene.cutWithSecondsLeft);
}

}  // namespace
}  // namespace gf

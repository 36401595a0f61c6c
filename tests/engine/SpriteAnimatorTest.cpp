/*
 * Checks that a sprite animator turns elapsed scene time into sprite names and event reports. The
 * fixture hangs a Sprite and a SpriteAnimator on one object; the tests pick a clip, step the scene
 * and read the name written to the sprite, while the onFrameEvent callback collects clip name plus
 * frame index in events.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"

namespace gf {
namespace {

class SpriteAnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Swing's four frames at 4 per second make a loop of exactly one second, with frame 2 as
        // its event frame; Rest has no event frames.
        auto clips = std::make_shared<ClipLibrary>();
        (*clips)["Swing"] = SpriteClip{"Swing", {"s0", "s1", "s2", "s3"}, 4, true, {2}};
        (*clips)["Rest"] = SpriteClip{"Rest", {"r0", "r1"}, 1, true, {}};
        GameObject& object = scene.CreateObject("smith");
        sprite = &object.AddComponent<Sprite>();
        animator = &object.AddComponent<SpriteAnimator>();
        animator->library = clips;
        animator->onFrameEvent = [this](SpriteAnimator&, const SpriteClip& clip, int frame) {
            events.push_back(clip.name + std::to_string(frame));
        };
    }
    void run(float seconds, float dt = 0.05f) {
        // The margin absorbs rounding in the summed float steps: half a second must be ten steps
        // of 0.05, and a sum just below 0.5 would otherwise add an eleventh.
        for (float t = 0; t < seconds - 1e-4f; t += dt) scene.Step(dt);
    }

    Scene scene;
    Sprite* sprite = nullptr;
    SpriteAnimator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(SpriteAnimatorTest, AdvancesWithGameTimeAndReportsItsEventFramesWithoutARenderer) {
    animator->Play("Swing");
    EXPECT_EQ(sprite->spriteName, "s0");
    run(0.5f);  // two frames at 4 per second
    EXPECT_EQ(sprite->spriteName, "s2");
    EXPECT_EQ(events, std::vector<std::string>{"Swing2"});
    run(1.0f);  // once round the loop
    EXPECT_EQ(sprite->spriteName, "s2");
    EXPECT_EQ(events, (std::vector<std::string>{"Swing2", "Swing2"}));
}

TEST_F(SpriteAnimatorTest, PlayingTheSameClipKeepsItsPlaceAndOnlyResetsItsRate) {
    animator->Play("Swing");
    animator->setClipFps(8);
    // At 8 per second a quarter second covers two frames, s0 to s2; the clip's own 4 would reach
    // just s1.
    run(0.25f);
    EXPECT_EQ(sprite->spriteName, "s2");
    animator->Play("Swing");
    EXPECT_FLOAT_EQ(animator->clipFps(), 4);
    EXPECT_EQ(sprite->spriteName, "s2");
    animator->Play("Rest");
    EXPECT_EQ(sprite->spriteName, "r0");
    EXPECT_FLOAT_EQ(animator->clipFps(), 1);
}

TEST_F(SpriteAnimatorTest, ALongFrameStepsThroughEveryFrameItCovers) {
    animator->Play("Swing");
    scene.Step(0.0f);
    scene.Step(1.0f);  // four frames in one step: the event frame is not skipped
    EXPECT_EQ(sprite->spriteName, "s0");
    EXPECT_EQ(events, std::vector<std::string>{"Swing2"});
}

// The card turn: hold the first frame, then play the clip again from its start, even though it already
// played to its middle.
TEST_F(SpriteAnimatorTest, StopShowAFrameAndPlayFromTheStart) {
    animator->defaultClip = "Swing";
    // No clip has been played yet, so the frame comes from defaultClip.
    animator->ShowFrame(1);
    EXPECT_EQ(sprite->spriteName, "s1");
    run(1.0f);
    EXPECT_EQ(sprite->spriteName, "s1") << "a shown frame holds still";
    animator->PlayFromStart("Swing");
    run(0.5f);
    EXPECT_EQ(sprite->spriteName, "s2");
    animator->Stop();
    run(1.0f);
    EXPECT_EQ(sprite->spriteName, "s2");
    animator->ShowFrame(0);
    animator->PlayFromStart("Swing");
    EXPECT_EQ(sprite->spriteName, "s0");
    run(0.25f);
    EXPECT_EQ(sprite->spriteName, "s1");
    // An index past the end stops at the last frame, here 3.
    animator->ShowFrame(99);
    EXPECT_EQ(sprite->spriteName, "s3");
    // The single event comes from the first half-second run; the second run got as far as s1, and
    // the frames put up by ShowFrame report nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"Swing2"}));
}

}  // namespace
}  // namespace gf

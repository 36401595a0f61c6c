/*
 * Launches floating texts along a four-unit line and checks the label they show, the path they
 * take and the frame in which they disappear. A probe on the same object writes its position into
 * the fixture's vector every frame, so the whole path can be compared after the text itself is
 * gone. One test uses the game's own template instead, to see that its label has room for long
 * values.
 */
#include "kit/FloatingText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/SceneParts.h"

namespace gf {
namespace {

// Notes where the text stands after it has moved in each frame.
class PositionProbe : public Component {
  public:
    std::vector<Vec3>* seen = nullptr;
    void Update(float) override { seen->push_back(gameObject().position()); }
};

// Texts fly from (0, 0, 0) to (4, 0, 0); the label sits on a child, as a template may place it.
class FloatingTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prefab = Template::make("Text", [this](GameObject& root) {
            root.AddComponent<FloatingText>();
            // Added after FloatingText so that it updates later in the same frame and records the
            // new position. The pointer has to be set here because Update uses it without a check.
            root.AddComponent<PositionProbe>().seen = &seen;
            root.scene().CreateObject("Label", &root).AddComponent<TextLabel>();
        });
    }

    FloatingText& launch(int value) {
        FloatingText& text = *scene.Instantiate(*prefab).GetComponent<FloatingText>();
        // Set comes straight after instantiation, and tests read the label with no step between,
        // so Set itself has to write the text.
        text.Set({0, 0, 0}, {4, 0, 0}, value);
        return text;
    }

    static std::string label(const FloatingText& text) {
        return text.gameObject().GetComponentInChildren<TextLabel>()->text;
    }

    // Declared before the scene and therefore destroyed after it, so the vector is still there
    // while the probes that point to it exist.
    std::vector<Vec3> seen;
    TemplateRef prefab;
    Scene scene;
};

TEST_F(FloatingTextTest, GainsShowAPlusSignAndTheShortForm) {
    struct Case {
        int value;
        const char* shown;
    };
    // The plus sign belongs to values above zero only: 0 stands bare and -200 keeps its own minus.
    for (Case c : {Case{1500, "+1.5K"}, Case{35, "+35"}, Case{1, "+1"}, Case{0, "0"}, Case{-200, "-200"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(label(launch(c.value)), c.shown);
    }
}

TEST_F(FloatingTextTest, TheGamesTextShowsEveryShortFormWhole) {
    const TemplateRef game = makeFloatingTextTemplate();
    for (int value :
         {1'234'567'890, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -999'999}) {
        SCOPED_TRACE(value);
        GameObject& object = scene.Instantiate(*game);
        object.GetComponent<FloatingText>()->Set({0, 0, 0}, {4, 0, 0}, value);
        const TextLabel& label = *object.GetComponent<TextLabel>();
        // shownText must equal the full text, so nothing is cut off. The smallest int is worth
        // trying because its positive counterpart does not fit in an int.
        EXPECT_EQ(label.shownText(), label.text);
    }
}

TEST_F(FloatingTextTest, TheTextEasesOutAndLivesUpToTheFrameItsTimeIsUp) {
    // The object is destroyed during the test, so a handle that can be asked whether it is alive
    // is held instead of a reference.
    ObjectHandle text(&launch(6).gameObject());
    for (int frame = 1; frame <= 3; ++frame) {
        scene.Step(0.25f);
        EXPECT_TRUE(text.alive()) << "frame " << frame;
    }
    scene.Step(0.25f);
    EXPECT_FALSE(text.alive());

    // Fast at first, settling at the end: 1 - (1 - t)^2 of the way.
    ASSERT_EQ(seen.size(), 4u);
    // At t = 0.25 the way covered is 1 - 0.75 * 0.75 = 0.4375; at 0.5 it is 0.75 and at 0.75 it is
    // 0.9375.
    EXPECT_FLOAT_EQ(seen[0].x, 4 * 0.4375f);
    EXPECT_FLOAT_EQ(seen[1].x, 4 * 0.75f);
    EXPECT_FLOAT_EQ(seen[2].x, 4 * 0.9375f);
    EXPECT_FLOAT_EQ(seen[3].x, 4);  // placed at the end before it goes
}

TEST_F(FloatingTextTest, ACurveThatOvershootsIsHeldToTheSegment) {
    FloatingText& text = launch(6);
    // A speed of 2 means a flight of two seconds, so four half-second frames sample the curve at
    // 0.25, 0.5, 0.75 and 1. The third falls midway between 1.5 and 1, hence 1.25.
    text.speed = 2;
    text.curve =
        AnimationCurve({{0, 0}, {0.25f, -0.5f}, {0.5f, 1.5f}, {1, 1}}, AnimationCurve::Interpolation::Linear);
    for (int frame = 0; frame < 4; ++frame) scene.Step(0.5f);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Vec3{0, 0, 0}));  // -0.5 of the way
    EXPECT_EQ(seen[1], (Vec3{4, 0, 0}));  // 1.5
    EXPECT_EQ(seen[2], (Vec3{4, 0, 0}));  // 1.25
    EXPECT_EQ(seen[3], (Vec3{4, 0, 0}));
}

}  // namespace
}  // namespace gf

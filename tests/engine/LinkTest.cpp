/*
 * Checks that a component's links are verified when it starts, not when it is added, and that a
 * missing one stops the start with an error naming component, link and object.
 */
#include "engine/Link.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace gf {
namespace {

struct Linked : Component {
    Link<GameObject> window{this, "window"};
    Link<GameObject> label{this, "label"};
    bool started = false;
    void Start() override { started = true; }
};

TEST(LinkTest, AComponentStartsOnlyWithEveryLinkSetAndTheRefusalNamesWhatIsMissing) {
    Scene scene;
    GameObject& object = scene.CreateObject("Dialog");
    auto& linked = object.AddComponent<Linked>();
    // Set after the component woke, as every builder does: only its start asks.
    linked.window = &scene.CreateObject("Window");
    try {
        scene.Step(0);
        FAIL() << "a missing link must stop the start";
    } catch (const std::logic_error& refused) {
        EXPECT_EQ(std::string(refused.what()), "[Linked] the link label of \"Dialog\" is not set");
    }
    EXPECT_FALSE(linked.started);

    auto& complete = scene.CreateObject("Complete").AddComponent<Linked>();
    complete.window = &scene.CreateObject("Window");
    complete.label = linked.window;
    // The first component still lacks its label, yet this step must not throw: an exception here
    // would fail the test before the complete component is checked.
    scene.Step(0);
    EXPECT_TRUE(complete.started);
    EXPECT_EQ(complete.label.get(), linked.window.get());
}

}  // namespace
}  // namespace gf

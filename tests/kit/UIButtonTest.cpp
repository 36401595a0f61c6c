#include "kit/UIButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "engine/TouchableItem.h"

namespace gf {
namespace {

class UIButtonTest : public ::testing::Test {
  protected:
    // Builds the button in a batch, so that `clickable` is already what the scene set when it is enabled.
    UIButton& make(bool clickable) {
        Scene::Batch batch(scene);
        object = &scene.CreateObject("Button");
        item = &object->AddComponent<TouchableItem>();
        UIButton& button = object->AddComponent<UIButton>();
        button.clickable = clickable;
        button.onClick = {[this] { heard += "a"; }, {}, [this] { heard += "b"; }};
        return button;
    }

    Scene scene;
    GameObject* object = nullptr;
    TouchableItem* item = nullptr;
    std::string heard;
};

TEST_F(UIButtonTest, AClickRunsEveryHandlerInOrder) {
    make(true);
    item->Click();
    EXPECT_EQ(heard, "ab");
}

TEST_F(UIButtonTest, AnUnclickableButtonRegistersNothing) {
    UIButton& button = make(false);
    button.clickable = true;
    item->Click();
    EXPECT_EQ(heard, "");
}

TEST_F(UIButtonTest, MadeUnclickableWhileEnabledItIgnoresClicks) {
    UIButton& button = make(true);
    button.clickable = false;
    item->Click();
    EXPECT_EQ(heard, "");
}

TEST_F(UIButtonTest, AHiddenButtonIsDeafAndShownAgainAnswersOnce) {
    make(true);
    object->SetActive(false);
    item->Click();
    EXPECT_EQ(heard, "");
    object->SetActive(true);
    item->Click();
    EXPECT_EQ(heard, "ab");
}

// Made unclickable, hidden, made clickable and shown again: still one answer per click.
TEST_F(UIButtonTest, TogglingClickableAcrossAHideDoesNotRegisterTwice) {
    UIButton& button = make(true);
    button.clickable = false;
    object->SetActive(false);
    button.clickable = true;
    object->SetActive(true);
    item->Click();
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace gf

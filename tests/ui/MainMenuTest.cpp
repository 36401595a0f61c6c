/*
 * Exercises the main menu's window and its store link on the scene-built rig. The fixture replaces
 * the application's openURL with a recorder, so no browser or store is involved and a test decides
 * whether opening succeeds.
 */
#include "ui/MainMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/MenuRig.h"

namespace gf {
namespace {

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::current().identifier = "com.example.mine";
        Application::current().openURL = [this](const std::string& url) {
            opened.push_back(url);
            // Read at the time of the call, so a test can set storeAvailable after SetUp and still
            // make the next opening fail.
            return storeAvailable;
        };
        const MenuControls built = menuRig(scene);
        // The pointers outlive the local struct because its members are references to objects that
        // live in the scene.
        menu = &built.menu;
        window = &built.window;
        notice = &built.storeNotice;
        scene.Step(0);
    }

    std::vector<std::string> opened;
    bool storeAvailable = true;
    Scene scene;
    GameObject* window = nullptr;
    GameObject* notice = nullptr;
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, StartsClosedAndOpensAndClosesOnRequest) {
    EXPECT_FALSE(window->activeSelf());
    menu->Show();
    EXPECT_TRUE(window->activeSelf());
    menu->Hide();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(MainMenuTest, RateOpensTheStorePageOfThisGame) {
    LogCapture capture;
    menu->Rate();
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.mine"}));
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(MainMenuTest, AStorePageThatCannotOpenIsLoggedOnce) {
    storeAvailable = false;
    LogCapture capture;
    menu->Rate();
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text,
              "[MainMenu] Cannot open the store page: market://details?id=com.example.mine");
    // The player sees it too, for a few seconds, or until the menu closes.
    EXPECT_TRUE(notice->activeSelf());
    // The two steps bracket the notice's life: still up after 2.9 seconds, gone after 3.1.
    scene.Step(2.9f);
    EXPECT_TRUE(notice->activeSelf());
    scene.Step(0.2f);
    EXPECT_FALSE(notice->activeSelf());
    // A second failure raises the notice again; closing the menu must then take it down with no
    // time passing.
    menu->Rate();
    menu->Hide();
    EXPECT_FALSE(notice->activeSelf());
}

}  // namespace
}  // namespace gf

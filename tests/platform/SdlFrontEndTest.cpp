#include "platform/SdlFrontEnd.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteLibrary.h"
#include "platform/OffscreenDrivers.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

// Keeps the pause notices in the order they arrive, so a repeated or missing one shows.
struct PauseRecorder : Component {
    std::vector<bool> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

class SdlFrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before open(), which starts SDL with whichever drivers are chosen by then.
        useOffscreenDrivers();
        SpriteLibrary::clear();
        Image square(4, 4);
        std::fill(square.pixels.begin(), square.pixels.end(), 0xFFFFFFFFu);
        // Pivot at the bottom-left corner, so the square lies wholly up and right of its object's
        // position.
        square.pivotX = 0;
        square.pivotY = 4;
        SpriteLibrary::add("square", square);

        Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
        camera.background = {0, 0, 1, 1};
        Sprite& sprite = scene.CreateObject("square").AddComponent<Sprite>();
        sprite.spriteName = "square";
        sprite.color = {1, 0, 0, 1};
        ASSERT_TRUE(frontEnd.open({.hidden = true, .vsync = true}));
    }
    void TearDown() override {
        frontEnd.close();
        SpriteLibrary::clear();
    }

    Scene scene;
    SdlFrontEnd frontEnd;
    TempFolder folder;
};

TEST_F(SdlFrontEndTest, ScreenshotIsTheWholeLogicalScreenWithoutBars) {
    frontEnd.render(scene);
    frontEnd.present();
    std::string path = (folder / "shot.png").string();
    Application::current().captureScreenshot(path);  // the hook the game's screenshot key uses
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, Screen::width());
    ASSERT_EQ(shot->h, Screen::height());
    auto pixel = [&](int x, int row) {
        return static_cast<const std::uint32_t*>(shot->pixels)[row * shot->pitch / 4 + x];
    };
    // The square's bottom-left corner is at the screen centre; it spans 16 pixels up and right.
    EXPECT_EQ(pixel(270, 479), 0xFF0000FFu);
    EXPECT_EQ(pixel(285, 464), 0xFF0000FFu);
    EXPECT_EQ(pixel(269, 479), 0x0000FFFFu);
    EXPECT_EQ(pixel(0, 0), 0x0000FFFFu);
    EXPECT_EQ(pixel(539, 959), 0x0000FFFFu);
    SDL_FreeSurface(shot);

    std::filesystem::create_directory(folder / "gone");
    const OutputFile lost(folder / "gone" / "shot.png");
    std::filesystem::remove(folder / "gone");
    EXPECT_FALSE(frontEnd.saveScreenshot(lost));
    EXPECT_THROW(OutputFile(folder / "missing" / "shot.png"), std::system_error);
}

TEST_F(SdlFrontEndTest, WindowNoticesReachTheSceneAndClosingEndsTheLoop) {
    PauseRecorder& recorder = scene.CreateObject("recorder").AddComponent<PauseRecorder>();
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(frontEnd.pumpEvents(scene));
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(frontEnd.pumpEvents(scene));
    EXPECT_EQ(recorder.notices, (std::vector<bool>{true, false}));

    // A minimise while time away plays reaches the scene once the play is over.
    push(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(frontEnd.pumpEventsWhilePlaying());
    EXPECT_EQ(recorder.notices.size(), 2u);
    EXPECT_TRUE(frontEnd.pumpEvents(scene));
    EXPECT_EQ(recorder.notices, (std::vector<bool>{true, false, true}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frontEnd.pumpEvents(scene));
    EXPECT_FALSE(frontEnd.pumpEvents(scene));
}

TEST_F(SdlFrontEndTest, AFrameAfterTheRendererLostItsTargetsIsDrawnWhole) {
    frontEnd.render(scene);
    // The second frame repeats the first, so it is taken from the kept picture and nothing is
    // repainted.
    frontEnd.render(scene);
    EXPECT_EQ(frontEnd.sceneRenderer()->redrawnShare(), 0);  // nothing moved
    // After either event the contents of render targets are lost, so the kept frame cannot be
    // built upon. Each round ends with a whole frame drawn, so the second event again starts from
    // a valid kept one.
    for (Uint32 lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event e{};
        e.type = lost;
        SDL_PushEvent(&e);
        frontEnd.pumpEvents(scene);
        frontEnd.render(scene);
        EXPECT_EQ(frontEnd.sceneRenderer()->redrawnShare(), 1) << lost;
    }
}

// A window of the screen's size is drawn on directly, one of another size through a picture of the
// screen: whatever the window went through between two frames, the next one shows the whole screen.
TEST_F(SdlFrontEndTest, TheScreenIsWholeAgainAfterAResizeOrTheProgressBar) {
    frontEnd.render(scene);
    frontEnd.present();
    const Image drawn = frontEnd.capture();
    ASSERT_FALSE(drawn.pixels.empty());
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases = {
        {"full screen", [&] { frontEnd.setFullScreen(true); }},
        {"back in the window", [&] { frontEnd.setFullScreen(false); }},
        {"full screen and back before the next frame",
         [&] {
             frontEnd.setFullScreen(true);
             EXPECT_TRUE(frontEnd.pumpEvents(scene));
             frontEnd.setFullScreen(false);
         }},
        {"the progress bar", [&] { frontEnd.showProgress(0.5); }},
    };
    for (const Case& c : cases) {
        c.meanwhile();
        EXPECT_TRUE(frontEnd.pumpEvents(scene));
        frontEnd.render(scene);
        frontEnd.present();
        EXPECT_TRUE(frontEnd.capture().pixels == drawn.pixels) << c.what;
    }

    // A shown window starts as large as the offscreen desktop allows, which is smaller than the screen.
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &desktop), 0) << SDL_GetError();
    ASSERT_LT(desktop.h, Screen::height());
    SdlFrontEnd smaller;
    ASSERT_TRUE(smaller.open({.vsync = false}));
    smaller.render(scene);
    smaller.present();
    EXPECT_TRUE(smaller.capture().pixels == drawn.pixels);
}

TEST_F(SdlFrontEndTest, HoldsTheFrameRateWhereVsyncDoesNotWait) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        frontEnd.pumpEvents(scene);
        frontEnd.render(scene);
        frontEnd.present();
        frontEnd.waitForNextFrame();
    }
    // A lower bound only: a loop that spins would do these ten frames in a few milliseconds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

class OpenUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // Copied into a string because a later setenv may invalidate the pointer getenv returned.
        savedPath = path ? path : "";
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // A stand-in link opener that writes down the link it was given. The note appears whole, by a
    // rename, so a test that sees it never reads it half written.
    void installOpener() {
        std::filesystem::path opener = folder / "xdg-open";
        const std::string opened = (folder / "opened").string();
        writeFile(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + opened + ".part\" && mv \"" + opened +
                              ".part\" \"" + opened + "\"\n");
        chmod(opener.c_str(), 0755);
    }
    // The opener runs on its own; a loaded machine may take seconds to start it.
    std::string openedLink() {
        for (int i = 0; i < 1000 && !std::filesystem::exists(folder / "opened"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readFile(folder / "opened");
    }

    std::string savedPath;
    TempFolder folder;
};

TEST_F(OpenUrlTest, FailsWithoutALinkOpenerOnThePath) {
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(SdlFrontEnd::openURL("market://details?id=com.goldforge.game"));
    // An opener in the working folder, reached only through an empty PATH entry, does not count.
    installOpener();
    // The working folder is process-wide too, so it is remembered here and put back at the end.
    std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    // The empty entry before the colon conventionally means the current folder, where the opener
    // now lies.
    setenv("PATH", ":/nonexistent", 1);
    EXPECT_FALSE(SdlFrontEnd::openURL("market://details?id=com.goldforge.game"));
    std::filesystem::current_path(here);
}

TEST_F(OpenUrlTest, HandsTheLinkUnchangedToTheOpener) {
    installOpener();
    // The first entry does not exist, so the search has to go on to the second.
    setenv("PATH", ("/nonexistent:" + folder.path().string() + ":/bin:/usr/bin").c_str(), 1);
    // Shell characters stay plain characters: no shell stands between the game and the opener.
    std::string link = "https://example.com/goldforge?id=com.goldforge.game&x=$(true);'\"";
    EXPECT_TRUE(SdlFrontEnd::openURL(link));
    EXPECT_EQ(openedLink(), link);
}

// The opener takes any link and reports success, but no desktop program answers a phone store's link.
TEST_F(OpenUrlTest, AStoreLinkOnlyAPhoneCanFollowIsRefused) {
    installOpener();
    setenv("PATH", (folder.path().string() + ":/bin:/usr/bin").c_str(), 1);
    EXPECT_FALSE(SdlFrontEnd::openURL("market://details?id=com.goldforge.game"));
    EXPECT_FALSE(std::filesystem::exists(folder / "opened"));
}

TEST_F(OpenUrlTest, RejectsWhatIsNotALink) {
    installOpener();
    setenv("PATH", (folder.path().string() + ":/bin:/usr/bin").c_str(), 1);
    // An option-like word, an empty text, a colon with no scheme before it, text without a colon,
    // and a scheme starting with a digit, where a letter is required.
    for (std::string bad : {"--help", "", ":nothing", "no scheme here", "1http://x"})
        EXPECT_FALSE(SdlFrontEnd::openURL(bad)) << bad;
    // The opener is installed and findable, so a missing file means the texts were turned down
    // before it was started.
    EXPECT_FALSE(std::filesystem::exists(folder / "opened"));
}

}  // namespace
}  // namespace gf

/*
 * Checks the picture the game draws, both as a PNG written by the real binary and as images
 * captured from the scene inside the test. The fixture builds the mining scene over a memory
 * store, opens a hidden front end and lets three seconds of game time pass. An object is then
 * located by drawing the screen with and without it and boxing the pixels that differ. That box is
 * compared with layout positions projected through the camera, or with the boxes of other objects.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Camera.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"
#include "engine/Sprite.h"
#include "mining/BuyDorfDialogue.h"
#include "mining/MinecartTrain.h"
#include "platform/OffscreenDrivers.h"
#include "platform/SdlFrontEnd.h"
#include "platform/TempFolder.h"
#include "scene/DwarfRoster.h"
#include "scene/HudLayout.h"
#include "scene/MiningScene.h"
#include "scene/SceneLayout.h"
#include "scene/art/ArtBook.h"
#include "ui/StretchyWindow.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// A box of pixels with both edges included. It starts inside out, so the first pixel sets all four
// sides through min and max, and a right edge still at -1 means that no pixel was added.
struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    bool contains(int x, int row) const { return x >= left && x <= right && row >= top && row <= bottom; }
};

// Where two pictures of the same screen differ.
PixelBox difference(const Image& a, const Image& b) {
    PixelBox box;
    for (int row = 0; row < a.height; ++row)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, row) != b.at(x, row)) {
                // Pixels differing at x 12 and x 40 give left 12 and right 40, whatever lies
                // between them.
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, row);
                box.bottom = std::max(box.bottom, row);
            }
    return box;
}

// Runs the binary through the shell, loads the PNG it wrote and checks its size. Counting distinct
// colours then rules out a blank screen without tying the test to exact art.
TEST(ScreenshotTest, TheGameWritesWhatTheScreenShowsAsAPng) {
    useOffscreenDrivers();
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("goldforge-shot-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left. The folder is not created again
    // here, so the game has to make it for the save and the picture.
    fs::remove_all(folder);
    fs::path shot = folder / "screen.png";
    // The shell opens the stderr file before the game starts, so that file needs a folder that
    // already exists.
    const TempFolder scratch;
    std::string command = std::string(GOLDFORGE_BINARY) + " --save '" + (folder / "save.db").string() +
                          "' --screenshot '" + shot.string() + "' --seconds 3 2>'" +
                          (scratch / "stderr").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // One known format of 4 bytes a pixel lets the loop below read each pixel as one 32-bit
    // number, whatever format the PNG was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
    std::set<std::uint32_t> colours;
    const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
    for (int i = 0; i < picture->w * picture->h; ++i) colours.insert(pixels[i]);
    SDL_FreeSurface(picture);
    EXPECT_GT(colours.size(), 20u) << "a blank or nearly blank screen";
    fs::remove_all(folder);
}

class ScreenLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        useOffscreenDrivers();
        // The store has to be in place before the scene loads, so that the scene starts from this
        // empty save and not from a file.
        SD::setStore(&store);
        buildArt();
        // Registering only stores how to build the scene; the callback fills controls when LoadNow
        // builds it.
        registerMiningScene([this](const MiningControls& built) { controls.emplace(built); });
        SceneManager::LoadNow(miningSceneName);
        ASSERT_TRUE(frontEnd.open({.hidden = true, .vsync = false}));
        // 180 steps of 1/60 second make 3 seconds, time for the opening movement to settle before
        // a picture is taken.
        for (int i = 0; i < 180; ++i) SceneManager::Step(1.0f / 60);
    }
    void TearDown() override {
        frontEnd.close();
        SceneManager::Unload();
        // The store is a member of this fixture, so SD must let go of it before the fixture is
        // destroyed, and only after the scene has been unloaded.
        SD::setStore(nullptr);
    }

    Image shoot() {
        frontEnd.render(*SceneManager::active());
        return frontEnd.capture();
    }

    // Where on the screen an object is drawn: what changes when it is hidden.
    PixelBox drawnArea(GameObject& target) {
        // No step runs between the two pictures, so hiding the object is the only change. The
        // object must be active on entry, or both pictures are the same and the box is empty; it
        // is left active.
        GameObject* object = &target;
        Image shown = shoot();
        object->SetActive(false);
        Image hidden = shoot();
        object->SetActive(true);
        return difference(shown, hidden);
    }

    // A point of the world or of the interface, as a pixel of the picture (rows counted from the top).
    static std::pair<int, int> pixelOf(Vec3 point, int layer) {
        Vec3 screen = Camera::forLayer(layer)->WorldToScreenPoint(point);
        // Screen points count y from the bottom and the picture counts rows from the top: y 900
        // becomes row 60 of 960.
        return {static_cast<int>(screen.x), 960 - static_cast<int>(screen.y)};
    }

    MemorySaveStore store;
    SdlFrontEnd frontEnd;
    // Empty until the scene has been built, as the controls hold references into it.
    std::optional<MiningControls> controls;
};

TEST_F(ScreenLayoutTest, TheForgeTheTrainAndTheGoldCounterStandWhereTheScenePutsThem) {
    using namespace SceneLayout;
    struct Case {
        const char* what;
        GameObject& object;
        Vec3 inside;  // a point of the object's picture
        int layer;
        int maxWidth;
    };
    const Case cases[] = {
        {"forge", controls->forge, {forgeX, ground + 1.0f, 0}, 0, 140},
        {"train", controls->train.gameObject(), {shaftX, ground - 3.0f, 0}, 0, 80},
        {"gold counter", controls->hud.goldCounter, HudLayout::goldCounter + Vec3{0.25f, 0.35f, 0}, 1, 300},
    };
    for (const Case& c : cases) {
        PixelBox box = drawnArea(c.object);
        ASSERT_FALSE(box.empty()) << c.what << " is not drawn";
        auto [x, row] = pixelOf(c.inside, c.layer);
        EXPECT_TRUE(box.contains(x, row))
            << c.what << " drawn at x " << box.left << ".." << box.right << ", rows " << box.top << ".."
            << box.bottom << ", not at " << x << "," << row;
        // The width limit catches a box stretched by something else changing with the object,
        // which would contain the point too easily.
        EXPECT_LE(box.right - box.left, c.maxWidth) << c.what;
    }
}

// The dialog shows the row's family name in full; the longest must not run under the close button.
TEST_F(ScreenLayoutTest, EveryDwarfNameFitsBesideTheBuyDialogsCloseButton) {
    const BuyDialogControls& dialog = controls->buyDialog;
    GameObject& window = dialog.window;
    for (std::size_t row = 0; row < dwarfKinds.size(); ++row) {
        const DwarfKind& kind = dwarfKinds[row];
        SCOPED_TRACE(std::string(kind.name));
        // Raises the purchase event the dialog listens to, in place of a click. The first argument
        // steps by ten a row: row 0 sends 1, row 2 sends 21.
        ChannelTestAccess::raise(DorfMineChannels::onPurchase, static_cast<int>(row * 10 + 1), 10, false,
                                 std::string(kind.name), std::string(kind.portrait));
        ASSERT_TRUE(window.activeSelf());
        PixelBox name = drawnArea(dialog.dialog.labelName->gameObject());
        PixelBox close = drawnArea(dialog.close);
        PixelBox panel = drawnArea(window.GetComponent<StretchyWindow>()->panel->gameObject());
        ASSERT_FALSE(name.empty());
        // Either the name ends left of the button or it lies wholly below it, as rows grow
        // downwards.
        EXPECT_TRUE(name.right < close.left || name.top > close.bottom);
        EXPECT_GT(name.left, panel.left);
    }
}

}  // namespace
}  // namespace gf

/*
 * Checks that opening the buy dialog for a mine row leaves that row in view. The fixture builds
 * four mines down a column, a camera that pans over them and a fixed interface camera for the
 * window. Raising the purchase event makes the placement choose a half of the screen for the
 * window and, where that is not enough, shift the world camera. The test then compares row and
 * window in the interface camera's units.
 */
#include "mining/BuyDialogPlacement.h"

#include <gtest/gtest.h>

#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Camera.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "mining/DorfMine.h"
#include "mining/DwarfManager.h"
#include "mining/MinecartTrain.h"

namespace gf {
namespace {

// A column of mines down a tall world, a world camera that pans it and a fixed interface camera.
class BuyDialogPlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::reset();
        SD::setStore(&store);
        GameObject& view = scene.CreateObject("World Camera");
        world = &view.AddComponent<Camera>();
        pan = &view.AddComponent<PanZoomController>();
        pan->worldTop = 7.5f;
        pan->worldBottom = -40;
        pan->maxSize = pan->minSize = 7.5f;
        GameObject& hudView = scene.CreateObject("HUD Camera");
        hudView.setLayer(1);
        hud = &hudView.AddComponent<Camera>();
        hud->layer = 1;

        // Built as the scene is, so the roster finds its mines when it wakes.
        Scene::Batch batch(scene);
        auto& train = scene.CreateObject("Train").AddComponent<MinecartTrain>();
        GameObject& mines = scene.CreateObject("Mines");
        for (int i = 0; i < 4; ++i) {
            GameObject& slot = scene.CreateObject("Mine", &mines);
            slot.setLocalPosition({0, -8.0f * static_cast<float>(i), 0});
            auto& mine = slot.AddComponent<DorfMine>();
            mine.mineSprite = &scene.CreateObject("Worked", &slot);
            mine.buySprite = &scene.CreateObject("Buy", &slot);
            mine.dorfTarget = &scene.CreateObject("Dig Spot", &slot);
            mine.train = &train;
        }
        mines.AddComponent<DwarfManager>().minesParent = &mines;
        window = &scene.CreateObject("Window");
        window->setLayer(1);
        auto& placement = scene.CreateObject("Placement").AddComponent<BuyDialogPlacement>();
        placement.window = window;
        placement.worldCamera = world;
        placement.hudCamera = hud;
        placement.freeTop = 5;
        placement.freeBottom = -5.6f;
        placement.windowHalfHeight = 2.35f;
    }
    void TearDown() override { SD::setStore(nullptr); }

    // Where the row of a slot shows on screen, in the interface camera's units.
    float rowOnScreen(int index) {
        // The row's centre is taken 0.7 above its slot. Going through screen coordinates makes the
        // result depend on where the world camera stands, so a pan shows up here although the mine
        // itself stays put.
        Vec3 row = DwarfManager::Instance->mines()[static_cast<std::size_t>(index)]->gameObject().position();
        return hud->ScreenToWorldPoint(world->WorldToScreenPoint(row + Vec3{0, 0.7f, 0})).y;
    }

    MemorySaveStore store;
    Scene scene;
    Camera* world = nullptr;
    Camera* hud = nullptr;
    PanZoomController* pan = nullptr;
    GameObject* window = nullptr;
};

TEST_F(BuyDialogPlacementTest, TheDialogTakesTheOtherHalfAndTheViewMovesWhenTheRowWouldStillBeCovered) {
    struct Case {
        const char* what;
        int index;  // slot 1 lies 8 units under slot 0
        float cameraY;
        bool windowLow;
        bool viewMoves;
    };
    // The row centres lie at 0.7 and -7.3. Measured from the camera that is 3.2 above, 3.3 below
    // and, in the last case, 0.2 below the middle, too near it for a window 4.7 high to clear the
    // row without a pan.
    const Case cases[] = {
        {"row in the upper half", 0, -2.5f, true, false},
        {"row in the lower half", 1, -4.0f, false, false},
        {"row in the middle", 1, -7.1f, true, true},
    };
    scene.Step(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->gameObject().setPosition({0, c.cameraY, 0});
        ChannelTestAccess::raise(DorfMineChannels::onPurchase, c.index, 10, false, std::string("Borin"),
                                 std::string("dwarf0_portrait"));
        const float middle = window->localPosition().y;
        EXPECT_EQ(middle < 0, c.windowLow);
        // An exact comparison: a view that need not move must keep the very value set above.
        EXPECT_EQ(world->gameObject().position().y != c.cameraY, c.viewMoves);
        const float row = rowOnScreen(c.index);
        // The row reaches 0.9 to either side of its centre and the dialog 2.35, so one must end
        // before the other begins. The small tolerance absorbs rounding in the camera conversions.
        EXPECT_TRUE(row + 0.9f <= middle - 2.35f + 1e-4f || row - 0.9f >= middle + 2.35f - 1e-4f)
            << "row at " << row << ", dialog around " << middle;
    }
}

}  // namespace
}  // namespace gf

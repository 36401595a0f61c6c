#include <gtest/gtest.h>

#include <vector>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "platform/OffscreenDrivers.h"
#include "platform/SdlFrontEnd.h"
#include "scene/MiningScene.h"
#include "scene/art/ArtBook.h"

namespace gf {
namespace {

// The game's window paints again only what changed since its last frame. Through ten seconds of busy
// play (30 mines, the train and the belt loaded, piles, ingots and floating gold coming and going), the
// screen must be at every moment what a window that just opened draws of the same scene.
TEST(KeptFrameTest, TheGameScreenPaintedInPartsIsTheScreenDrawnWhole) {
    useOffscreenDrivers();
    MemorySaveStore store;
    SD::setStore(&store);
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(30, true));
    buildArt();
    registerMiningScene();
    SceneManager::LoadNow(miningSceneName);
    SdlFrontEnd window;
    ASSERT_TRUE(window.open({.hidden = true, .vsync = false}));
    for (int frame = 0; frame < 600; ++frame) {
        SceneManager::Step(1.0f / 60);
        window.render(*SceneManager::active());
        if (frame % 30 != 29) continue;
        SdlFrontEnd opened;
        ASSERT_TRUE(opened.open({.hidden = true, .vsync = false}));
        opened.render(*SceneManager::active());
        ASSERT_EQ(opened.sceneRenderer()->redrawnShare(), 1);
        Image whole = opened.capture();
        opened.close();
        EXPECT_LT(window.sceneRenderer()->redrawnShare(), 1) << "frame " << frame;
        ASSERT_TRUE(window.capture().pixels == whole.pixels) << "frame " << frame;
    }
    window.close();
    SceneManager::Unload();
    SD::setStore(nullptr);
}

}  // namespace
}  // namespace gf

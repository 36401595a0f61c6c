// The game's window destroyed by another X client, on an X server of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/CommandOutput.h"
#include "app/GameProcess.h"
#include "app/XServer.h"
#include "core/SD.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

TEST(DestroyedWindowTest, AWindowDestroyedByAnotherProgramEndsTheGameAsACloseDoes) {
    if (!XServer::onPath("Xvfb") || !XServer::onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder folder;
    XServer server(folder / "xvfb.log");
    ASSERT_TRUE(server.display) << readFile(folder / "xvfb.log");

    const fs::path save = folder / "save.db";
    GameProcess game({{"--save", save.string(), "--seconds", "120", "--renderer", "software"}});
    const std::string xdotoolLog = (folder / "xdotool.log").string();
    std::string window;
    for (int i = 0; i < 300 && window.empty(); ++i) {
        window = commandOutput("xdotool search --onlyvisible --name '^Goldforge$' 2>>'" + xdotoolLog + "' | head -n 1");
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(window.empty()) << game.errSoFar() << readFile(xdotoolLog);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // some frames drawn into it
    window.pop_back();
    ASSERT_EQ(std::system(("xdotool windowclose " + window).c_str()), 0);

    const GameExit ended = game.wait();
    EXPECT_TRUE(ended.exited);
    EXPECT_EQ(ended.code, 0) << ended.err;
    EXPECT_EQ(ended.err.find("X Error"), std::string::npos) << ended.err;
    EXPECT_NE(ended.err.find("Another program destroyed the window"), std::string::npos) << ended.err;
    // The time of leaving is written only as the game quits: the last commit happened.
    SqliteSaveStore store(save, SD::keyTypes());
    EXPECT_TRUE(store.exists(SD::KEY_PAUSEDATE.text()));
}

}  // namespace
}  // namespace gf

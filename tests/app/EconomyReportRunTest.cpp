/*
 * Runs the game's binary through the shell for 600 autoplayed seconds and checks the written
 * chart's size, then the exit code when the chart has nowhere to go.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/TempFolder.h"

namespace gf {
namespace {

TEST(EconomyReportRunTest, AnAutoplayedRunWritesItsChartAndAnUnwritablePlaceFails) {
    TempFolder folder;
    const std::string run = std::string("ASAN_OPTIONS=detect_leaks=0 ") + GOLDFORGE_BINARY +
                            " --headless --autoplay --seconds 600 --save '" + (folder / "save.db").string() +
                            "' --report ";
    const auto chart = folder / "economy.png";
    const std::string output = " >'" + (folder / "output").string() + "' 2>&1";
    ASSERT_EQ(std::system((run + "'" + chart.string() + "'" + output).c_str()), 0);
    SDL_Surface* picture = IMG_Load(chart.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1200);
    EXPECT_EQ(picture->h, 860);
    SDL_FreeSurface(picture);

    // The folder is never made, so the chart cannot be written. std::system gives a wait status,
    // from which WEXITSTATUS takes the exit code.
    const int status =
        std::system((run + "'" + (folder / "no folder" / "x.png").string() + "'" + output).c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace gf

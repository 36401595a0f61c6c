#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandOutput.h"
#include "app/SummaryText.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// A status of -1 means that no exit code was obtained.
struct StartRun {
    int status = -1;
    std::string log;
};

// The windowed game for a moment, with what it writes to stderr.
StartRun startGame(const std::string& environment, const fs::path& save, const std::string& more = "") {
    const TempFolder scratch;
    const CommandRun game =
        runCommand("env " + environment + " " + GOLDFORGE_BINARY + " --save '" + save.string() +
                   "' --seconds 0.2 " + more + " 2>&1 >'" + (scratch / "stdout").string() + "'");
    StartRun run;
    run.log = game.output;
    run.status = game.status >= 0 && WIFEXITED(game.status) ? WEXITSTATUS(game.status) : -1;
    return run;
}

class WindowedStartTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder = fs::temp_directory_path() / ("goldforge-start-" + std::to_string(::getpid()));
};

TEST_F(WindowedStartTest, SaysWhichVideoDriverRendererAndAudioDeviceItUses) {
    StartRun run = startGame("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software",
                             folder / "save.db");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("[SdlFrontEnd] Video driver: offscreen\n"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("[SdlFrontEnd] Renderer: software\n"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("[SdlAudio] Audio device: the default output of dummy"), std::string::npos)
        << run.log;
}

// A player reads the terminal of a windowed start: what the game plays through, and nothing more.
TEST_F(WindowedStartTest, TheTerminalHoldsOnlyWhatItPlaysThroughUnlessVerbose) {
    const std::string drivers = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software";
    StartRun quiet = startGame(drivers, folder / "save.db");
    EXPECT_EQ(quiet.status, 0) << quiet.log;
    EXPECT_EQ(linesOf(quiet.log),
              (std::vector<std::string>{
                  "[SdlFrontEnd] Video driver: offscreen", "[SdlFrontEnd] Renderer: software",
                  "[SdlAudio] Audio device: the default output of dummy, 44100 Hz, mono"}));

    StartRun verbose = startGame(drivers, folder / "save.db", "--verbose");
    EXPECT_EQ(verbose.status, 0) << verbose.log;
    for (const char* detail : {"[CardManager] Loaded", "[SimulatedAds] Serving game", "[WindowedRun] First frame"})
        EXPECT_NE(verbose.log.find(detail), std::string::npos) << detail << "\n" << verbose.log;
}

// ALSA with nothing to play through (here an empty configuration) would print its own complaint first.
TEST_F(WindowedStartTest, WithNoSoundDeviceOneLineSaysTheGameIsSilent) {
    std::ofstream(folder / "alsa.conf").close();
    StartRun run = startGame("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=alsa "
                             "ALSA_CONFIG_PATH='" + (folder / "alsa.conf").string() + "'",
                             folder / "save.db");
    EXPECT_EQ(run.status, 0) << run.log;
    const std::vector<std::string> lines = linesOf(run.log);
    ASSERT_EQ(lines.size(), 3u) << run.log;
    EXPECT_EQ(lines[2].rfind("[SdlAudio] No audio device, the game is silent: ", 0), 0u) << run.log;
}

TEST_F(WindowedStartTest, EveryLineItWritesCarriesItsClassTag) {
    StartRun run = startGame("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", folder / "save.db",
                             "--verbose --screenshot '" + (folder / "shot.png").string() + "'");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("[WindowedRun] Wrote the screenshot"), std::string::npos) << run.log;
    const std::regex tagged(R"(\[[A-Za-z]+\] .*)");
    for (const std::string& line : linesOf(run.log)) EXPECT_TRUE(std::regex_match(line, tagged)) << line;
}

// As on a server or over plain ssh: SDL would fall back on a driver that draws into memory, and the game
// would run on with nobody able to see it. Nor does the Wayland library get to complain first that it
// has no runtime folder.
TEST_F(WindowedStartTest, WithNoDisplaySaysSoAndHowToPlayHeadlessAndExitsWithOne) {
    StartRun run = startGame("-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR "
                             "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
                             folder / "save.db");
    EXPECT_EQ(run.status, 1) << run.log;
    EXPECT_EQ(linesOf(run.log).size(), 1u) << run.log;
    EXPECT_NE(run.log.find("No display could be opened"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("--headless --seconds N"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace gf

/*
 * Chooses what a start of the program does: probe the renderer, print help or the version, sweep
 * seeds or play the game. Options that do not parse end it with code 2.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "app/SweepRun.h"
#include "platform/RendererProbe.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    // The program's own name is left out, so the check below matches only when the probe flag
    // stands alone.
    std::vector<std::string> args(argv + 1, argv + argc);
    // The windowed game runs itself this way to learn, out of its own process, what OpenGL draws with.
    if (args == std::vector<std::string>{"--probe-renderer"}) return gf::RendererProbe::runChild();
    gf::ParseResult parsed = gf::parseOptions(args);
    if (!parsed.options) {
        std::cerr << "goldforge: " << parsed.error << "\n\n" << gf::usageText();
        return 2;
    }
    const gf::Options& options = *parsed.options;
    if (options.help) {
        std::cout << gf::usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "goldforge " << GOLDFORGE_VERSION << "\n";
        return 0;
    }
    if (options.seeds) return gf::runSweep(options);
    return gf::runGame(options, started);
}

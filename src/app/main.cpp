#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/WindowedRun.h"
#include "core/SD.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "platform/SaveBackupSchedule.h"
#include "platform/SavePath.h"
#include "platform/SqliteSaveStore.h"
#include "scene/MiningScene.h"

namespace {

int play(const gf::Options& options) {
    std::filesystem::path savePath = options.save ? *options.save : gf::defaultSavePath();
    gf::SqliteSaveStore store(savePath);
    gf::SaveBackupSchedule backups(store);
    gf::SD::setStore(&store);
    gf::Application::dataPath = savePath.parent_path().string();
    gf::Application::isEditor = options.dev;
    if (options.seed) gf::Random::seed(*options.seed);

    gf::registerMiningScene();
    gf::SceneManager::LoadNow(gf::miningSceneName);

    int status = 0;
    if (options.headless) {
        gf::Log::setInfoToStderr(false);
        gf::StateSummary summary =
            gf::runHeadless(*options.seconds, [&](double) { backups.tick(gf::fixedFrame); });
        std::cout << summary.toJson() << std::endl;
    } else {
        status = gf::runWindowed({options.seconds, options.screenshot}, backups);
    }
    backups.quit();
    gf::SceneManager::Unload();
    gf::SD::setStore(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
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
    try {
        return play(options);
    } catch (const gf::SaveStoreError& error) {
        std::cerr << "goldforge: " << error.what() << "\n";
        return 1;
    }
}

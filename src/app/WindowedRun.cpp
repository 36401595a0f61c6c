#include "app/WindowedRun.h"

#include <cmath>

#include "app/HeadlessRun.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/SaveSchedule.h"
#include "platform/SdlFrontEnd.h"
#include "scene/art/ArtBook.h"
#include "scene/art/GameIcon.h"
#include "scene/sound/SoundBook.h"

namespace gf {

int runWindowed(const WindowedRunOptions& options, SaveSchedule& schedule) {
    buildArt();
    buildSounds();
    const Image icon = gameIcon();
    SdlFrontEnd frontEnd;
    if (!frontEnd.open({.icon = &icon})) return 1;

    // The windowed game steps the same fixed frame as the headless one, so both play the same game.
    long frameLimit = options.seconds ? std::lround(*options.seconds / fixedFrame) : -1;
    long frames = 0;
    while (frameLimit < 0 || frames < frameLimit) {
        Scene* scene = SceneManager::active();
        const bool wasPaused = frontEnd.input().paused();
        if (!frontEnd.pumpEvents(*scene)) break;
        if (frontEnd.input().paused()) {
            if (!wasPaused) schedule.paused();
        } else {
            SceneManager::Step(fixedFrame);
            schedule.frameEnded(fixedFrame);
            ++frames;
        }
        frontEnd.render(*SceneManager::active());
        frontEnd.present();
        frontEnd.waitForNextFrame();
    }
    SceneManager::active()->SendQuit();
    schedule.quit();
    if (options.screenshot) {
        if (!frontEnd.saveScreenshot(options.screenshot->string())) {
            Log::error("Could not write the screenshot " + options.screenshot->string());
            return 1;
        }
        Log::info("Wrote the screenshot " + options.screenshot->string());
    }
    return 0;
}

}  // namespace gf

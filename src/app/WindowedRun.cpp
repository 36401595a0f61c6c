#include "app/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>

#include <malloc.h>

#include "app/AwayPlay.h"
#include "app/FramePace.h"
#include "app/HeadlessRun.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"
#include "platform/MixerLibrary.h"
#include "platform/NoComposeTable.h"
#include "platform/RendererProbe.h"
#include "platform/SaveSchedule.h"
#include "platform/SdlFrontEnd.h"
#include "platform/StopSignals.h"
#include "scene/art/ArtBook.h"
#include "scene/art/GameIcon.h"
#include "scene/sound/SoundBook.h"

namespace gf {

namespace {

RendererChoice rendererFor(const WindowedRunOptions& options) {
    const char* hint = std::getenv("SDL_RENDER_DRIVER");
    std::optional<RendererKind> verdict;
    if (!options.renderer && !(hint && *hint)) verdict = RendererProbe::readVerdict(options.rendererVerdict);
    return chooseRenderer(options.renderer, hint, verdict);
}

// Plays time away in slices of about 20 ms, so the window stays answerable; once it has taken longer
// than a glance, a bar shows how far it got. False when the window was closed meanwhile: what was not
// played yet waits for the next start.
bool playAwayInWindow(AwayPlay& away, SdlFrontEnd& frontEnd) {
    using Clock = std::chrono::steady_clock;
    constexpr auto slice = std::chrono::milliseconds(20), glance = std::chrono::milliseconds(250);
    const auto started = Clock::now();
    long frames = 60;
    for (;;) {
        const auto sliceStarted = Clock::now();
        if (!away.step(frames)) return true;
        // The next slice is sized on this one, so a slow spell of the machine does not freeze the window.
        const auto took = std::max(Clock::now() - sliceStarted, Clock::duration(1));
        frames = std::clamp<long>(static_cast<long>(frames * (slice / std::chrono::duration<double>(took))),
                                  1, 1'000'000);
        if (!frontEnd.pumpEventsWhilePlaying() || StopSignals::received()) return false;
        if (Clock::now() - started > glance) frontEnd.showProgress(away.done());
    }
}

long millisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

}  // namespace

int runWindowed(const WindowedRunOptions& options, SaveSchedule& schedule) {
    buildArt();
    const Image icon = gameIcon();
    RendererChoice renderer = rendererFor(options);
    SdlFrontEnd frontEnd;
    {
        NoComposeTable faster;
        if (!frontEnd.open({.icon = &icon, .renderer = renderer.kind})) return 1;
    }
    // The atlas holds every picture now: the library's copies would only take memory.
    SpriteLibrary::clear();
    RendererProbe probe;
    // Made on a worker while the first frames show, where the mixer library is loaded too; the sound
    // device opens once they are all there. Nothing else touches the sound library until then. With
    // no output to play on, neither is made: together they are some four megabytes.
    std::future<void> sounds;

    // The windowed game steps the same fixed frame as the headless one, so both play the same game.
    long frameLimit = options.seconds ? std::lround(*options.seconds / fixedFrame) : -1;
    long frames = 0;
    bool shown = false;
    while (frameLimit < 0 || frames < frameLimit) {
        Scene* scene = SceneManager::active();
        const bool wasPaused = frontEnd.input().paused();
        if (!frontEnd.pumpEvents(*scene)) break;
        const SdlInput& input = frontEnd.input();
        if (input.paused() && !wasPaused) schedule.paused();
        if (AwayPlay away; away.begin()) {
            if (!playAwayInWindow(away, frontEnd)) break;
            schedule.frameEnded(0);
        }
        const FramePace pace = framePace(input.unfocused(), input.paused());
        for (int i = 0; i < pace.steps && (frameLimit < 0 || frames < frameLimit); ++i) {
            SceneManager::Step(fixedFrame);
            schedule.frameEnded(fixedFrame);
            ++frames;
            if (options.afterFrame) options.afterFrame(frames * static_cast<double>(fixedFrame));
        }
        if (pace.draw) {
            frontEnd.render(*SceneManager::active());
            frontEnd.present();
        }
        if (!shown) {
            shown = true;
            Log::detail("[WindowedRun] First frame shown " +
                        std::to_string(millisecondsSince(options.started)) + " ms after start");
            if (frontEnd.findAudioOutput())
                sounds = std::async(std::launch::async, [] {
                    buildSounds();
                    MixerLibrary::get();
                    // The scratch buffers of the start, freed by now (the synthesiser's in this
                    // thread's own heap, the first frame's in the main one), would otherwise stay
                    // resident for the rest of the game.
                    malloc_trim(0);
                });
            if (renderer.probe) probe.start({"/proc/self/exe", "--probe-renderer"}, options.rendererVerdict);
        }
        if (sounds.valid() && sounds.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            sounds.get();
            frontEnd.openAudio();
        }
        probe.poll();
        // At the end of the frame, so one that came during the start still finds the scene started.
        if (StopSignals::received()) break;
        // Nobody watches a window drawn into memory: it steps as fast as it can.
        if (!frontEnd.drawsOffscreen()) frontEnd.waitForNextFrame(pace.periods);
    }
    // A run shorter than the making of the sounds still opens the device, so that every run says alike
    // what it plays through.
    if (sounds.valid()) {
        sounds.get();
        frontEnd.openAudio();
    }
    SceneManager::active()->SendQuit();
    schedule.quit();
    if (options.screenshot) {
        if (!frontEnd.saveScreenshot(*options.screenshot)) {
            Log::error("[WindowedRun] Could not write the screenshot " +
                       options.screenshot->target().string());
            return 1;
        }
        Log::info("[WindowedRun] Wrote the screenshot " + options.screenshot->target().string());
    }
    return 0;
}

}  // namespace gf

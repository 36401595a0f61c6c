// What drawing the "Mining" scene costs on SDL's software renderer, and how long the game takes from
// start to its first frame on screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "core/SD.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/SoundLibrary.h"
#include "engine/SpriteLibrary.h"
#include "engine/Time.h"
#include "platform/PugiXmlCodec.h"
#include "platform/SdlFrontEnd.h"
#include "scene/MiningScene.h"
#include "scene/art/ArtBook.h"
#include "scene/sound/SoundBook.h"

namespace gf {
namespace {

constexpr float frame = 1.0f / 60;
constexpr int framesPerMinute = 60 * 60;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// No display and no sound card: the same drivers the platform tests use, so every machine measures
// the same pixel pushing.
void useOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Log::setQuietest(LogLevel::Warning);
}

// The biggest scene the game shows: every mine owned, so every row has its dwarf.
void loadFullMine(MemorySaveStore& store) {
    SD::setStore(&store);
    PugiXmlCodec xml;
    XmlCodec::install(&xml);
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(100, true));
    Time::reset();
    Random::seed(7);
    Input::reset();
    registerMiningScene();
    SceneManager::LoadNow(miningSceneName);
}

void unloadScene() {
    SceneManager::Unload();
    SD::setStore(nullptr);
    XmlCodec::install(nullptr);
}

// Each iteration times one game frame (step, draw, show) of the full mine, then one empty frame in a
// second window of the same size: the screen cleared and shown with nothing on it. (The game's window
// keeps its last frame and paints again only what changed, which an empty frame in between would undo.)
// Interleaving the two keeps their ratio fair on a machine that other work slows down unevenly. The
// time column is the game frame alone; the CPU column covers both frames.
void BM_MiningFrame(benchmark::State& state) {
    useOffscreenDrivers();
    buildArt();
    buildSounds();
    MemorySaveStore store;
    loadFullMine(store);
    SdlFrontEnd frontEnd, blank;
    if (!frontEnd.open({.hidden = true, .vsync = false}) || !blank.open({.hidden = true, .vsync = false})) {
        unloadScene();
        state.SkipWithError("The front end did not open");
        return;
    }
    // A minute of play first: every dwarf on its round, the train and the belt loaded.
    for (int i = 0; i < framesPerMinute; ++i) SceneManager::Step(frame);
    Scene nothing;  // no camera: drawing it only clears the screen

    double fullSeconds = 0, emptySeconds = 0, redrawn = 0;
    long draws = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        SceneManager::Step(frame);
        frontEnd.render(*SceneManager::active());
        frontEnd.present();
        double full = secondsSince(start);
        draws += frontEnd.sceneRenderer()->drawCount();
        redrawn += frontEnd.sceneRenderer()->redrawnShare();

        start = Clock::now();
        blank.render(nothing);
        blank.present();
        emptySeconds += secondsSince(start);

        fullSeconds += full;
        state.SetIterationTime(full);
    }
    blank.close();
    frontEnd.close();
    unloadScene();

    double iterations = static_cast<double>(state.iterations());
    state.counters["empty_frame_ms"] = 1000.0 * emptySeconds / iterations;
    state.counters["full_vs_empty"] = emptySeconds > 0 ? fullSeconds / emptySeconds : 0.0;
    state.counters["full_vs_empty_target"] = 1.5;
    state.counters["pictures_shown"] = static_cast<double>(draws) / iterations;
    state.counters["share_painted"] = redrawn / iterations;
}
BENCHMARK(BM_MiningFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// Start to first frame shown, as the windowed game does it: the sounds and the audio device come after.
// The libraries are emptied and the front end closed each time, so nothing made by one start is there
// for the next.
void BM_StartToFirstFrame(benchmark::State& state) {
    useOffscreenDrivers();
    for (auto _ : state) {
        state.PauseTiming();
        SpriteLibrary::clear();
        SoundLibrary::clear();
        MemorySaveStore store;
        state.ResumeTiming();

        buildArt();
        SdlFrontEnd frontEnd;
        if (!frontEnd.open({.hidden = true, .vsync = false})) {
            state.SkipWithError("The front end did not open");
            break;
        }
        loadFullMine(store);
        SceneManager::Step(frame);
        frontEnd.render(*SceneManager::active());
        frontEnd.present();

        state.PauseTiming();
        frontEnd.close();
        unloadScene();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 100;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the first frame no longer waits for: making every sound and opening the device.
void BM_SoundsAfterTheFirstFrame(benchmark::State& state) {
    useOffscreenDrivers();
    for (auto _ : state) {
        state.PauseTiming();
        SoundLibrary::clear();
        SdlFrontEnd frontEnd;
        state.ResumeTiming();
        buildSounds();
        frontEnd.openAudio();
        state.PauseTiming();
        frontEnd.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SoundsAfterTheFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gf

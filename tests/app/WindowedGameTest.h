#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "core/SD.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/SpriteAnimator.h"
#include "engine/Time.h"
#include "platform/OffscreenDrivers.h"
#include "platform/SdlFrontEnd.h"
#include "scene/MiningScene.h"
#include "scene/art/ArtBook.h"
#include "scene/sound/SoundBook.h"

namespace gf {

// The game in the real window, under the offscreen driver: it reads the same SDL events a player's
// mouse and keys make, and steps as fast as it can. `prepare` runs before the scene loads, so a test
// can set up the save it starts from.
class WindowedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        useOffscreenDrivers();
        Time::reset();
        Input::reset();
        Random::seed(7);
        SD::setStore(&store);
        buildArt();
        buildSounds();
        prepare();
        registerMiningScene([this](const MiningControls& built) { controls.emplace(built); });
        SceneManager::LoadNow(miningSceneName);
        ASSERT_TRUE(frontEnd.open({.hidden = true, .vsync = false}));
        frontEnd.openAudio();
    }
    void TearDown() override {
        SceneManager::active()->SendQuit();
        frontEnd.close();
        SceneManager::Unload();
        SD::setStore(nullptr);
        Input::reset();
    }
    virtual void prepare() {}

    // One frame as the windowed run makes it: the window's events, a fixed step, the drawing.
    void frame() {
        ASSERT_TRUE(frontEnd.pumpEvents(*SceneManager::active()));
        ASSERT_FALSE(frontEnd.input().paused());
        SceneManager::Step(fixedFrame);
        frontEnd.render(*SceneManager::active());
        frontEnd.present();
    }
    void play(double seconds) {
        for (long i = std::lround(seconds / fixedFrame); i > 0; --i) frame();
    }
    bool playUntil(const std::function<bool()>& done, double seconds) {
        for (long i = std::lround(seconds / fixedFrame); i > 0 && !done(); --i) frame();
        return done();
    }

    // Where the game draws a point of an object's layer, in window pixels (the window is the logical
    // screen's size, rows counted from the top).
    static SDL_Point windowPoint(const GameObject& target, Vec3 offset = {}) {
        Vec3 screen = Camera::forLayer(target.layer())->WorldToScreenPoint(target.position() + offset);
        return {static_cast<int>(screen.x), 960 - static_cast<int>(screen.y)};
    }

    void mouse(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = at.x;
            event.motion.y = at.y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
            event.button.clicks = 1;
        }
        SDL_PushEvent(&event);
    }
    void drag(SDL_Point from, SDL_Point to) {
        mouse(SDL_MOUSEBUTTONDOWN, from);
        frame();
        mouse(SDL_MOUSEMOTION, to);
        frame();
        mouse(SDL_MOUSEBUTTONUP, to);
        play(0.05);
    }
    void click(SDL_Point at) {
        mouse(SDL_MOUSEBUTTONDOWN, at);
        frame();
        mouse(SDL_MOUSEBUTTONUP, at);
        play(0.05);
    }

    // What the scene shows and plays now, counted by what it is rather than by what it is called.
    static int soundsPlaying(const std::string& sound) {
        return countShown<AudioSource>([&](const AudioSource& source) { return source.sound == sound; });
    }
    static int animationsShowing(const std::string& clip) {
        return countShown<SpriteAnimator>(
            [&](const SpriteAnimator& animator) { return animator.defaultClip == clip; });
    }

    // Saved as `name` in the folder GOLDFORGE_SHOTS names, when it names one.
    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("GOLDFORGE_SHOTS"))
            frontEnd.saveScreenshot(OutputFile(std::string(folder) + "/" + name));
    }

    void key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
    }

    MemorySaveStore store;
    SdlFrontEnd frontEnd;
    std::optional<MiningControls> controls;  // as the scene made them

  private:
    template <class T, class Which>
    static int countShown(Which which) {
        std::vector<T*> found;
        for (const GameObject* root : SceneManager::active()->roots())
            root->GetComponentsInChildren(found, false);
        return static_cast<int>(
            std::count_if(found.begin(), found.end(), [&](const T* c) { return which(*c); }));
    }
};

}  // namespace gf

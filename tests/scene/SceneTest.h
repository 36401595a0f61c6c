#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/SD.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "scene/MiningScene.h"

namespace gf {

// The whole built scene over an in-memory save, played frame by frame and touched as a player would.
// The save can be set up before the scene loads; a fixture names the seed its cases were worked out for.
class SceneTest : public ::testing::Test {
  protected:
    static constexpr float frame = 1.0f / 60;

    explicit SceneTest(std::uint32_t seed = 3) : _seed(seed) {}

    void SetUp() override {
        Random::seed(_seed);
        SD::setStore(&store);
        registerMiningScene([this](const MiningControls& built) { controls.emplace(built); });
    }
    void TearDown() override {
        SceneManager::Unload();
        SD::setStore(nullptr);
    }

    void load() { SceneManager::LoadNow(miningSceneName); }
    void play(double seconds) {
        for (long i = std::lround(seconds / frame); i > 0; --i) SceneManager::Step(frame);
    }

    // A tap on an object, through the camera that shows its layer, as the front end would report it.
    void tap(GameObject& target, Vec3 offset = {}) {
        Vec3 screen = Camera::forLayer(target.layer())->WorldToScreenPoint(target.position() + offset);
        Vec2 at{screen.x, screen.y};
        Input::setTouch(TouchPhase::Began, at);
        SceneManager::Step(frame);
        Input::setTouch(TouchPhase::Ended, at);
        SceneManager::Step(frame);
    }

    MemorySaveStore store;
    std::optional<MiningControls> controls;  // of the latest build

  private:
    std::uint32_t _seed;
};

}  // namespace gf

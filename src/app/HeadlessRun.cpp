#include "app/HeadlessRun.h"

#include <chrono>
#include <cmath>

#include "engine/SceneManager.h"

namespace gf {

StateSummary runHeadless(double seconds, const std::function<void(double)>& afterFrame) {
    auto start = std::chrono::steady_clock::now();
    long frames = std::lround(seconds / fixedFrame);
    for (long i = 0; i < frames; ++i) {
        SceneManager::Step(fixedFrame);
        if (afterFrame) afterFrame((i + 1) * static_cast<double>(fixedFrame));
    }
    if (Scene* scene = SceneManager::active()) scene->SendQuit();
    StateSummary summary =
        SceneManager::active() ? StateSummary::read(*SceneManager::active()) : StateSummary{};
    summary.frames = frames;
    summary.gameSeconds = frames * static_cast<double>(fixedFrame);
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return summary;
}

}  // namespace gf

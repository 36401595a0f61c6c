#include "app/AwayPlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/HeadlessRun.h"
#include "engine/SceneManager.h"

namespace gf {

bool AwayPlay::begin() {
    Scene* scene = SceneManager::active();
    if (!scene) return false;
    std::optional<Scene::AwayTime> away = scene->takeAwayTime();
    if (!away) return false;
    // Counted as a headless run counts its seconds, so a day away is exactly a day of play.
    _total = std::lround(away->seconds / fixedFrame);
    _played = 0;
    _whenPlayed = std::move(away->played);
    _whenCut = std::move(away->cut);
    return true;
}

AwayPlay::~AwayPlay() {
    if (_played < _total && _whenCut) _whenCut(static_cast<double>(_total - _played) * fixedFrame);
}

bool AwayPlay::step(long frames) {
    const long now = std::min(frames, _total - _played);
    for (long i = 0; i < now; ++i) SceneManager::Step(fixedFrame);
    _played += now;
    if (_played < _total) return true;
    if (_whenPlayed) std::exchange(_whenPlayed, {})();
    return false;
}

}  // namespace gf

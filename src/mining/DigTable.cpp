#include "mining/DigTable.h"

#include <algorithm>

namespace gf {

int DigTable::framesBefore(float step, float speed, int most, float& end) {
    if (step != _step) {
        _step = step;
        _sums.assign(1, 0.0f);
    }
    // Sums up to the count's: a dig cut short there ends on it.
    const auto needed = static_cast<std::size_t>(most) + 1;
    while (_sums.back() < speed && _sums.size() < needed) _sums.push_back(_sums.back() + step);
    // A positive step never lowers the timer, so the first sum at the speed ends the dig.
    const auto searched = static_cast<std::ptrdiff_t>(std::min(needed, _sums.size()));
    const auto reached = std::lower_bound(_sums.begin() + 1, _sums.begin() + searched, speed);
    const int frames = static_cast<int>(reached - _sums.begin()) - 1;
    end = _sums[static_cast<std::size_t>(frames)];
    return frames;
}

}  // namespace gf

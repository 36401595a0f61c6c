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
    // A positive step never lowers the timer, so the first sum at the speed ends the dig. The sums stay
    // close to whole steps: start from there and walk to it, which touches a line or two of the table
    // where a search through it would wait on a dozen.
    const std::size_t searched = std::min(needed, _sums.size());
    const float guess = speed / step;
    std::size_t reached = guess >= static_cast<float>(searched) ? searched
                          : guess >= 1                          ? static_cast<std::size_t>(guess)
                                                                : 1;
    while (reached > 1 && _sums[reached - 1] >= speed) --reached;
    while (reached < searched && _sums[reached] < speed) ++reached;
    const int frames = static_cast<int>(reached) - 1;
    end = _sums[static_cast<std::size_t>(frames)];
    return frames;
}

}  // namespace gf

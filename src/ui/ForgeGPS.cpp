#include "ui/ForgeGPS.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Channels.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "util/RT.h"

namespace gf {

ForgeGPS::ForgeGPS() {
    Listen<&ForgeGPS::OnDeposit>(MinecartTrainChannels::onDeposit);
    Listen<&ForgeGPS::OnIngot>(ForgeMasterChannels::onIngot);
}

void ForgeGPS::Start() {
    _text = gameObject().GetComponentInChildren<TextLabel>();
    // The timer runs for the read-out's life. A disabled read-out keeps its label as it was, but its
    // intervals still end, so the first one shown again is the interval just ended.
    InvokeRepeating("DisplayGPS", 0, updateInterval, [this] {
        if (isActiveAndEnabled())
            DisplayGPS();
        else
            _goldIn = _goldOut = 0, _shown.clear();
    });
}

void ForgeGPS::OnDeposit(int value) {
    _goldIn += value;
}

// A blood ingot counts with its full multiplied worth: that is what leaves the forge.
void ForgeGPS::OnIngot(int value, bool /*isBlood*/) {
    _goldOut += value;
}

namespace {
// Rounded, in the short form of every other amount on screen: a full read-out must fit its cell.
std::string perSecond(double rate) {
    const double whole = std::min(std::nearbyint(rate), static_cast<double>(std::numeric_limits<int>::max()));
    return RT::ShorthandInt(static_cast<std::int32_t>(whole)) + "/S";
}
}  // namespace

void ForgeGPS::DisplayGPS() {
    // The display at start has no interval behind it: it shows zero and is not averaged in.
    if (_started) {
        _shown.emplace_back(_goldIn, _goldOut);
        while (static_cast<int>(_shown.size()) > std::max(smoothing, 1)) _shown.pop_front();
    }
    _started = true;
    double in = 0, out = 0;
    for (const auto& [goldIn, goldOut] : _shown) {
        in += static_cast<double>(goldIn);
        out += static_cast<double>(goldOut);
    }
    const double seconds = updateInterval * static_cast<double>(std::max<std::size_t>(_shown.size(), 1));
    if (_text) _text->text = "IN: " + perSecond(in / seconds) + "\nOUT: " + perSecond(out / seconds);
    _goldIn = 0;
    _goldOut = 0;
}

}  // namespace gf

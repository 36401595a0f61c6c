#include "ui/ForgeGPS.h"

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
            _goldIn = _goldOut = 0;
    });
}

void ForgeGPS::OnDeposit(int value) {
    _goldIn += value;
}

// A blood ingot counts with its full multiplied worth: that is what leaves the forge.
void ForgeGPS::OnIngot(int value, bool /*isBlood*/) {
    _goldOut += value;
}

void ForgeGPS::DisplayGPS() {
    const double in = static_cast<double>(_goldIn) / updateInterval;
    const double out = static_cast<double>(_goldOut) / updateInterval;
    if (_text) _text->text = "IN: " + RT::FormatNumber(in, 0) + "/S  OUT: " + RT::FormatNumber(out, 0) + "/S";
    _goldIn = 0;
    _goldOut = 0;
}

}  // namespace gf
